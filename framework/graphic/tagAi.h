#pragma once
/// A plain state record shared by components that keep a small decision state. The fade component keeps its fade
/// direction in `Action`; no other field is read anywhere in the game.

#include <cstdint>
#include <type_traits>

#include "engine/core/math/Vector3.h"

class tagAi {
public:
    std::int32_t Decision = 0;
    std::int32_t AI = 0;
    std::int32_t Action = 0;
    engine::Vector3 vMove;
    float fMove = 0.0f;
    float delay = 0.0f;

    /// Stores an enumeration value (or a plain integer) in `Action`.
    template <class E>
        requires(std::is_enum_v<E> || std::is_integral_v<E>)
    void SetAction(E value) {
        Action = static_cast<std::int32_t>(value);
    }
};
