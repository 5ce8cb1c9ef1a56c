#pragma once
/// The stored gold total under "Gold", and the payout burst of flying coin tokens.
///
/// The total saturates at both ends of the 32-bit range: the stored value is user-editable, and a wrapped total would
/// turn a rich player into a debtor.

#include <cstdint>

#include "engine/core/math/Vector3.h"

class GoldStore {
public:
    /// The stored "Gold"; 0 when absent.
    static std::int32_t Get();
    /// Only for an amount above 0: stores "Gold" = stored + amount (saturated), then refreshes the live wallet counter.
    static void Add(std::int32_t amount);
    /// Opens 20 to 50 "Coin" tokens at the world `position`; up to 50 of them carry up to 50 gold each, which they
    /// credit when they land on the live wallet. With no live wallet the gold is credited at once and no token carries
    /// any. Nothing for an amount of 0 or less.
    static void SpawnCoins(const engine::Vector3& position, std::int32_t amount);
    /// `value` held within the 32-bit range.
    static std::int32_t Saturate(std::int64_t value);
};
