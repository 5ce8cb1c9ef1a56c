// Chests and keys: each chest opening spends the right-most filled key and bursts 10-gold tokens that fly to the
// wallet (or credit at once without one); an opened chest stays empty; the key expansion adds two filled keys, moves
// them ahead of the used ones and lays the row out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Image.h"
#include "interface/InterfaceFixture.h"
#include "interface/chests/ChestReward.h"
#include "interface/chests/ChestRewardItem.h"
#include "interface/chests/ChestRewardKey.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/TakeItem.h"
#include "interface/wallet/Wallet.h"

namespace {

// Builds a small chest screen by hand, opens chests and checks the keys spent, the tokens flying
// and the gold credited. `MakeScreen` makes the row of keys and the chests, and fills `chests` in
// the order of the given amounts. A chest opened through `OnClick` or `Execute` spends a key of
// the `ChestReward` and releases `TakeItem` tokens, whose value ends up in `GoldStore`. Red is the
// colour that opened chests and spent keys take on.
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// Several tests call `TearDown` and `SetUp` inside a loop to give each case a new world. `SetUp`
// does not empty `chests`, so a loop that makes chests has to clear the list itself or index 0
// would still be a chest of the old world.
class ChestOpening : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // Wiping the saved preferences keeps values stored by an earlier test or case out of this
        // one.
        engine::Preferences::DeleteAll();
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        Step();
    }
    // The chest screen in small: a row holding `keys` keys under "Keys" and one chest per entry of `golds`.
    ChestReward* MakeScreen(int keys, const std::vector<int>& golds) {
        engine::GameObject* screen = engine::GameObject::Create("ChestScreen", true);
        screen->Transform()->SetParent(canvas->Transform());
        engine::GameObject* row = engine::GameObject::Create("Keys", true);
        row->Transform()->SetParent(screen->Transform());
        for (int i = 0; i < keys; ++i) {
            engine::GameObject* key = engine::GameObject::Create("Key" + std::to_string(i), true);
            key->Transform()->SetParent(row->Transform());
            key->AddComponent<engine::ui::Image>();
            key->AddComponent<ChestRewardKey>();
        }
        for (std::size_t i = 0; i < golds.size(); ++i) {
            engine::GameObject* chest = engine::GameObject::Create("Chest" + std::to_string(i), true);
            chest->Transform()->SetParent(screen->Transform());
            chest->AddComponent<engine::ui::Image>();
            chests.push_back(chest->AddComponent<ChestRewardItem>());
            chests.back()->nGold = golds[i];
        }
        // The component goes on last. Tests read `m_keys` right after this method returns, without
        // a step, so the keys have to be in the hierarchy by now.
        ChestReward* reward = screen->AddComponent<ChestReward>();
        reward->layerKeys = row->Transform();
        reward->keySample = "UI/ChestKey";
        return reward;
    }
    static std::vector<bool> Filled(const ChestReward* reward) {
        std::vector<bool> out;
        // A key that no longer exists counts as not filled, so the result always has one entry per
        // slot.
        for (const auto& key : reward->m_keys) out.push_back(key && key->bFilled);
        return out;
    }
    static std::vector<TakeItem*> Tokens() { return engine::FindObjectsOfType<TakeItem>(); }

    CanvasBehaviour* canvas = nullptr;
    std::vector<ChestRewardItem*> chests;
};

TEST_F(ChestOpening, TokenCountAndSpacing) {
    struct Case {
        int gold;
        int tokens;
    };
    // The amounts fit gold / 10 rounded down, plus one, with a limit of 20: 9 gives 1, 10 gives 2,
    // 190 gives exactly 20, and 1000 is cut from 101 to 20.
    for (const Case c : std::vector<Case>{{100, 11}, {50, 6}, {190, 20}, {5, 1}, {1000, 20}, {9, 1}, {10, 2}}) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(ChestRewardItem::TokenCount(c.gold), c.tokens);
    }
    // The wallet has to be there before the chest opens, because the tokens take its position as
    // their target.
    Wallet::ON();
    Step();
    MakeScreen(1, {100});
    EXPECT_TRUE(chests[0]->Execute());
    std::vector<TakeItem*> tokens = Tokens();
    ASSERT_EQ(tokens.size(), 11u);
    std::vector<float> delays;
    for (TakeItem* token : tokens) {
        // Each token is worth 10 whatever the chest holds, so the 11 tokens of a chest of 100 pay
        // 110.
        EXPECT_EQ(token->fValue, 10.0f);
        EXPECT_EQ(token->vTarget, Wallet::Get()->GetPosition());
        EXPECT_EQ(token->nKind, TakeItemKind::NOTHING);
        delays.push_back(token->fDelay);
    }
    // The search for tokens promises no order, so the delays are sorted before they are compared
    // with the expected steps.
    std::sort(delays.begin(), delays.end());
    // The 0.35 s are shared out over 11 tokens: the first leaves at 0, the next at about 0.032 s,
    // the last at about 0.318 s, so none waits the full 0.35 s.
    for (std::size_t i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(delays[i], 0.35f / 11.0f * static_cast<float>(i), 1e-6f);
}

TEST_F(ChestOpening, EachOpeningSpendsTheRightMostKey) {
    ChestReward* reward = MakeScreen(3, {100, 50, 190, 5});
    // One row per opening, in slot order. The filled keys shrink from the right: first slot 2 is
    // spent, then slot 1, then slot 0.
    const std::vector<std::vector<bool>> after = {{true, true, false}, {true, false, false}, {false, false, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        chests[i]->OnClick();
        EXPECT_EQ(Filled(reward), after[i]);
        EXPECT_EQ(chests[i]->nGold, 0);
        EXPECT_EQ(chests[i]->GetComponent<engine::ui::Image>()->Color(), kRed);
        // Opening number i empties slot 2 - i, and that key turns red along with the chest.
        EXPECT_EQ(reward->m_keys[2 - i]->GetComponent<engine::ui::Image>()->Color(), kRed);
    }
    // With no filled key left the screen refuses the next chest, which keeps its gold and its
    // colour.
    EXPECT_FALSE(reward->Is());
    chests[3]->OnClick();
    EXPECT_EQ(chests[3]->nGold, 5) << "no key left: the fourth chest stays closed";
    EXPECT_NE(chests[3]->GetComponent<engine::ui::Image>()->Color(), kRed);
}

TEST_F(ChestOpening, AnOpenedChestOpensNoMore) {
    ChestReward* reward = MakeScreen(3, {100});
    chests[0]->OnClick();
    Step(2);
    // Counted just before the second click with no step in between, so a token that lands cannot
    // hide a newly made one.
    const std::size_t tokens = Tokens().size();
    chests[0]->OnClick();
    EXPECT_EQ(Filled(reward), (std::vector<bool>{true, true, false})) << "no second key spent";
    EXPECT_EQ(Tokens().size(), tokens);
}

TEST_F(ChestOpening, GoldLandsOnTheWalletOrIsCreditedAtOnce) {
    for (const bool withWallet : {true, false}) {
        SCOPED_TRACE(withWallet);
        // The wallet and the credited gold of the first pass must not reach the second, which
        // tests the case without a wallet.
        TearDown();
        SetUp();
        chests.clear();
        if (withWallet) {
            Wallet::ON();
            Step();
        }
        MakeScreen(2, {100, 190});
        chests[0]->OnClick();
        chests[1]->OnClick();
        // With a wallet nothing is credited until the tokens arrive. Without one the full sum is
        // there at once: 11 tokens and 20 tokens of 10 make 110 + 200 = 310.
        EXPECT_EQ(GoldStore::Get(), withWallet ? 0 : 310);
        // 240 frames leave time for every token to finish. The total without a wallet must still
        // be 310 afterwards, so the tokens do not pay a second time.
        Step(240);
        EXPECT_EQ(GoldStore::Get(), 310) << "110 for a chest of 100, 200 for one of 190";
        EXPECT_TRUE(Tokens().empty());
    }
}

TEST_F(ChestOpening, SortBringsFilledKeysForward) {
    struct Case {
        std::vector<bool> before, after;
    };
    const std::vector<Case> cases = {
        {{false, true, true}, {true, true, false}},
        {{true, false, true, false, true}, {true, true, true, false, false}},
        {{false, false}, {false, false}},
        {{true}, {true}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ChestReward* reward = MakeScreen(static_cast<int>(c.before.size()), {});
        std::vector<ChestRewardKey*> filled;
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            reward->m_keys[i]->bFilled = c.before[i];
            // Remembers which key objects are filled, in their old order, since the flags alone
            // cannot tell one filled key from another.
            if (c.before[i]) filled.push_back(reward->m_keys[i].Get());
        }
        reward->Sort();
        EXPECT_EQ(Filled(reward), c.after);
        // For {false, true, true} the keys from slots 1 and 2 have to be in slots 0 and 1, in that
        // order.
        for (std::size_t i = 0; i < filled.size(); ++i) EXPECT_EQ(reward->m_keys[i].Get(), filled[i]) << "order kept";
    }
}

TEST_F(ChestOpening, ExpandAddsTwoKeysAndLaysOutTheRow) {
    ChestReward* reward = MakeScreen(3, {100});
    // Spending one of three keys leaves {true, true, false}. The two new filled keys make four,
    // and sorting moves the used one to the end.
    chests[0]->OnClick();
    reward->Expand();
    ASSERT_EQ(reward->m_keys.size(), 5u);
    EXPECT_EQ(Filled(reward), (std::vector<bool>{true, true, true, true, false}));
    // Five keys 150 apart starting at -300 stand at -300, -150, 0, 150 and 300, so a full row is
    // centred.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(reward->m_keys[i]->Transform()->LocalPosition(),
                  engine::Vector3(-300.0f + 150.0f * static_cast<float>(i), 0.0f, 0.0f));
    // Slots 0 and 1 hold the two old filled keys, so slot 3 is one of the added keys. It has to
    // hang under the key layer like the others.
    EXPECT_EQ(reward->m_keys[3]->Transform()->Parent(), reward->layerKeys.Get());

    reward->Expand();
    EXPECT_EQ(reward->m_keys.size(), 5u) << "more than 4 keys: nothing";
}

TEST_F(ChestOpening, ExpandWithoutAUsableKeyTemplate) {
    // `after` is the number of keys expected once `Expand` has run: two more than `keys` where
    // template and layer are usable, otherwise the same number.
    struct Case {
        int keys;
        std::string sample;
        bool layer;
        std::size_t after;
    };
    // A short row lays out what it has; a missing template, one without a key, or no layer to put keys in adds
    // nothing.
    const std::vector<Case> cases = {{0, "UI/ChestKey", true, 2}, {1, "UI/ChestKey", true, 3},
                                     {3, "No/SuchKey", true, 3},  {3, "Scene", true, 3},
                                     {3, "UI/ChestKey", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample + (c.layer ? "" : " without a layer"));
        TearDown();
        SetUp();
        chests.clear();
        ChestReward* reward = MakeScreen(c.keys, {});
        reward->keySample = c.sample;
        if (!c.layer) reward->layerKeys = nullptr;
        reward->Expand();
        EXPECT_EQ(reward->m_keys.size(), c.after);
        // The positions are checked even where no key was added, so `Expand` lays the row out in
        // those cases too. The start stays at -300 for a short row: two keys stand at -300 and
        // -150, not centred.
        for (std::size_t i = 0; i < reward->m_keys.size(); ++i)
            EXPECT_EQ(reward->m_keys[i]->Transform()->LocalPosition().x, -300.0f + 150.0f * static_cast<float>(i));
    }
}

} // namespace
