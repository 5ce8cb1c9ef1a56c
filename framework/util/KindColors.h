#pragma once
/// A colour per kind of item.

#include <cstdint>

#include "engine/core/math/Color.h"

enum class ColorKind : std::int32_t {
    NOTHING = 0,
    YELLOW = 1,
    PURPLE = 2,
    BLUE = 3,
    GREEN = 4,
    END = 5,
    CREATURE = 6,
    MULTIPLE = 7,
};

class KindColors {
public:
    /// The colour of `kind`; white for `NOTHING`, `END` and any value outside the table. Offered.
    static engine::Color Get(ColorKind kind);
};
