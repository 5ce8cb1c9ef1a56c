#pragma once
/// A plain record of one 32-bit integer. Nothing in the game creates one; it is part of the framework's vocabulary.

#include <cstdint>
#include <string>

#include "engine/core/Box.h"

class tagInt {
public:
    std::int32_t nValue = 0;

    tagInt() = default;
    explicit tagInt(std::int32_t value) : nValue(value) {}

    /// `nValue`.
    std::int32_t Get() const { return nValue; }
    /// Writes `nValue` from a boxed 32-bit integer; any other argument, or none, changes nothing.
    void Set(const engine::BoxPtr& value);
    /// The number, " (", the record's type name and ")".
    std::string ToString() const;
};
