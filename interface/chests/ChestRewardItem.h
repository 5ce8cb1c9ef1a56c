#pragma once
/// One chest of the chest screen: a press with a key left spends the key and bursts the chest's gold out as coin
/// tokens that fly to the live wallet and credit their gold on landing; the opened chest turns red and stays empty.
/// Deliberate: every token carries 10 gold, so a chest pays 10 x the token count (110 for the default 100).

#include <cstdint>

#include "interface/buttons/ButtonBehaviour.h"

class ChestReward;

class ChestRewardItem : public ButtonBehaviour {
public:
    /// The chest's gold (set in the template); 0 once opened.
    std::int32_t nGold = 100;

    /// The number of tokens a chest of `gold` bursts into: the whole part of min(gold / 10 + 1, 20), in floats.
    static std::int32_t TokenCount(std::int32_t gold);

    /// The key row on the chest's object or its parents has a filled key.
    bool HasKey();
    /// Spends a key of that key row, when there is one.
    void ConsumeKey();
    /// Opens the chest when it holds gold and a key is left; true in every case.
    bool Execute() override;

private:
    ChestReward* KeyRow();
};
