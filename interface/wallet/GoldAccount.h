#pragma once
/// A second door to the stored gold, used by the `uiGold` label. Nothing in the game calls `Add` or `Subtract`.

#include <cstdint>

class GoldAccount {
public:
    /// The stored gold.
    static std::int32_t Get();
    /// For an amount of 0 or more: "Gold" = stored + amount (saturated), then the label's refresh. Offered.
    static void Add(std::int32_t amount);
    /// For an amount of 0 or more: "Gold" = stored - amount (saturated; it may go below 0), then the label's
    /// refresh. Offered.
    static void Subtract(std::int32_t amount);
};
