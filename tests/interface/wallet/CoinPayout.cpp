// A payout opens 20 to 50 coin tokens and splits the gold over at most 50 of them; every paid gold lands exactly once
// whether the tokens reach the wallet, are destroyed on the way, or have no wallet to fly to; the stored total
// saturates at both ends of the 32-bit range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/util/Utility.h"
#include "interface/InterfaceFixture.h"
#include "interface/wallet/GoldAccount.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/TakeItem.h"
#include "interface/wallet/Wallet.h"
#include "interface/wallet/WalletBehaviour.h"

namespace {

// Pays gold out as coin tokens and compares what they carry with what reaches the stored balance.
// With a wallet open, SpawnCoins puts the gold on the tokens, and each share is credited when its
// token lands or is destroyed on the way. With no wallet the balance is credited at once and the
// tokens are empty, so a test must open the wallet before it spawns coins. GoldStore and
// GoldAccount both work on the "Gold" preference, which SetUp deletes so that a test starts from
// 0.
std::vector<TakeItem*> Tokens() { return engine::FindObjectsOfType<TakeItem>(); }

// Keeps only the tokens that carry gold and sorts them from largest to smallest, so the result
// does not depend on the order in which the scene search finds them. A payout of 120 gives 50, 50,
// 20 and leaves out 17 empty tokens.
std::vector<int> PayingValues() {
    std::vector<int> values;
    for (TakeItem* token : Tokens())
        if (token->fValue > 0.0f) values.push_back(static_cast<int>(token->fValue));
    std::sort(values.rbegin(), values.rend());
    return values;
}

class CoinPayout : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteKey("Gold");
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        Step();
    }
    void OpenWallet() {
        Wallet::ON();
        Step();
        ASSERT_NE(Wallet::Get(), nullptr);
    }
    CanvasBehaviour* canvas = nullptr;
    const engine::Vector3 from{10.0f, 20.0f, 0.0f};
};

TEST_F(CoinPayout, TokenCountAndGoldSplit) {
    struct Case {
        std::int32_t amount;
        std::size_t tokens;
        std::vector<int> paying;
    };
    // A token carries at most 50 gold. 120 needs only three paying tokens, but 20 are opened; 2500
    // fills exactly 50 tokens. 10000 meets the same limit, so it also pays 50 x 50 = 2500 and no
    // more.
    const std::vector<Case> cases = {
        {0, 0, {}},
        {1, 20, {1}},
        {49, 20, {49}},
        {50, 20, {50}},
        {120, 20, {50, 50, 20}},
        {2500, 50, std::vector<int>(50, 50)},
        {10000, 50, std::vector<int>(50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Each case gets a fresh scene and balance. The test starts set up and ends set up, so the
        // framework's own SetUp and TearDown calls still pair up.
        TearDown();
        SetUp();
        OpenWallet();
        const engine::Vector3 target = Wallet::Get()->GetPosition();
        GoldStore::SpawnCoins(from, c.amount);
        const std::vector<TakeItem*> tokens = Tokens();
        EXPECT_EQ(tokens.size(), c.tokens);
        EXPECT_EQ(PayingValues(), c.paying);
        float latest = 0.0f;
        for (TakeItem* token : tokens) {
            EXPECT_EQ(token->vTarget, target);
            EXPECT_EQ(token->nKind, TakeItemKind::NOTHING);
            latest = std::max(latest, token->fDelay);
        }
        if (!tokens.empty()) {
            // Start delays are evenly spaced and the first is 0. For 20 tokens the spacing is 0.35
            // / 20 = 0.0175 s and the last waits 19 x 0.0175 = 0.3325 s; for 50 it is 0.007 s and
            // 0.343 s. A burst of any size thus starts within 0.35 s.
            EXPECT_NEAR(latest, 0.35f / static_cast<float>(std::max<std::size_t>(tokens.size(), 20)) *
                                    static_cast<float>(tokens.size() - 1), 1e-5f);
        }
        EXPECT_EQ(GoldStore::Get(), 0) << "nothing is credited before a token lands";
    }
}

TEST_F(CoinPayout, APaymentLandsExactlyOnceOnTheWallet) {
    OpenWallet();
    GoldStore::SpawnCoins(from, 120);
    Step(30);
    EXPECT_LT(GoldStore::Get(), 120) << "still in the air after half a second";
    Step(90);
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(GoldStore::Get(), 120);
    auto* label = Wallet::Get()->GameObject()->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Content(), "120");
    // Another second with no tokens left shows that nothing is credited a second time.
    Step(60);
    EXPECT_EQ(GoldStore::Get(), 120);
}

TEST_F(CoinPayout, TokensDestroyedInFlightStillCreditOnce) {
    // Closing the screen at different moments: before any token lands, with some landed, after all landed.
    for (const int frames : {5, 62, 70, 200}) {
        SCOPED_TRACE(frames);
        TearDown();
        SetUp();
        OpenWallet();
        GoldStore::SpawnCoins(from, 2500);
        Step(frames);
        // The wallet and the flying tokens go down together. Tokens that have not landed must
        // credit their share as they are destroyed, and landed ones must not credit again, so the
        // sum is 2500 at whichever frame this happens.
        Utility::Destroy(canvas->GameObject());
        Step(2);
        EXPECT_TRUE(Tokens().empty());
        EXPECT_EQ(GoldStore::Get(), 2500);
    }
}

TEST_F(CoinPayout, TokensInFlightWhenTheirWalletGoesLandOnce) {
    // A stage's wallet goes with its stage while the finish roulette's coins fly; the next stage brings a new one.
    for (const int frames : {5, 40}) {
        SCOPED_TRACE(frames);
        TearDown();
        SetUp();
        OpenWallet();
        GoldStore::SpawnCoins(from, 300);
        Step(frames);
        // Only the wallet goes; the tokens stay on the canvas and fly on. The null check a frame
        // later makes sure that OpenWallet really opens a new wallet instead of showing the old
        // one.
        Utility::Destroy(Wallet::Get()->GameObject());
        Step();
        EXPECT_EQ(Wallet::Get(), nullptr);
        OpenWallet();
        Step(120);
        EXPECT_TRUE(Tokens().empty());
        EXPECT_EQ(GoldStore::Get(), 300);
        auto* label = Wallet::Get()->GameObject()->GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Content(), "300") << "the new wallet counts the late coins";
    }
}

TEST_F(CoinPayout, WithoutAWalletTheGoldIsCreditedAtOnceAndTokensCarryNone) {
    // SetUp opens no wallet, so the whole amount is credited inside this call. The tokens are only
    // for show: their value is 0 and their target is the zero vector, which stands for no target.
    GoldStore::SpawnCoins(from, 120);
    EXPECT_EQ(GoldStore::Get(), 120);
    const std::vector<TakeItem*> tokens = Tokens();
    EXPECT_EQ(tokens.size(), 20u);
    EXPECT_TRUE(PayingValues().empty());
    for (TakeItem* token : tokens) EXPECT_EQ(token->vTarget, engine::Vector3(0.0f, 0.0f, 0.0f));
    Step(60);
    EXPECT_TRUE(Tokens().empty()) << "a token without a target ends after its hop";
    EXPECT_EQ(GoldStore::Get(), 120);

    GoldStore::SpawnCoins(from, 10000);
    // The cap holds without a wallet too: of the 10000 only 2500 are added, giving 2620.
    EXPECT_EQ(GoldStore::Get(), 120 + 2500) << "the same cap as a burst that lands";
}

TEST_F(CoinPayout, ATokenWithoutATargetEndsAfterItsHop) {
    struct Case {
        float value;
        TakeItemKind kind;
        std::int32_t credited;
    };
    // The value is credited even though there is nowhere to fly, but only for the NOTHING kind; a
    // META token with the same 30 credits 0.
    for (const Case c : {Case{0.0f, TakeItemKind::NOTHING, 0}, Case{30.0f, TakeItemKind::NOTHING, 30},
                         Case{30.0f, TakeItemKind::META, 0}}) {
        SCOPED_TRACE(c.value);
        TearDown();
        SetUp();
        engine::Transform* opened = InterfaceLoader::Open(from, "Coin");
        ASSERT_NE(opened, nullptr);
        TakeItem* token = opened->GameObject()->GetComponent<TakeItem>();
        token->ON(engine::Vector3(0.0f, 0.0f, 0.0f), c.value, 0.0f, c.kind);
        // The hop ends between 15 frames (0.25 s) and 25 frames (about 0.42 s).
        Step(15);
        EXPECT_NE(engine::FindObjectOfType<TakeItem>(), nullptr) << "still hopping at 0.25 s";
        Step(10);
        EXPECT_EQ(engine::FindObjectOfType<TakeItem>(), nullptr);
        EXPECT_EQ(GoldStore::Get(), c.credited);
    }
}

TEST_F(CoinPayout, AMetaTokenLandsAndCreditsNothing) {
    OpenWallet();
    engine::Transform* opened = InterfaceLoader::Open(from, "Coin");
    ASSERT_NE(opened, nullptr);
    opened->GameObject()->GetComponent<TakeItem>()->ON(Wallet::Get()->GetPosition(), 40.0f, 0.0f,
                                                       TakeItemKind::META);
    // Counted before any frame runs, so the increase checked below comes from the token's way to
    // the wallet.
    const std::size_t before = uitest::OneShotCount();
    Step(90);
    EXPECT_EQ(engine::FindObjectOfType<TakeItem>(), nullptr);
    EXPECT_EQ(GoldStore::Get(), 0);
    EXPECT_GT(uitest::OneShotCount(), before) << "it still ticks";
}

TEST_F(CoinPayout, GoldSaturatesAtBothEnds) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    // Written straight to the preference to start 10 below the top. Adding 100 would pass the
    // limit by 90, so the result stops at the largest value instead of wrapping to a negative one.
    engine::Preferences::SetInt("Gold", top - 10);
    GoldStore::Add(100);
    EXPECT_EQ(GoldStore::Get(), top);
    GoldAccount::Add(top);
    EXPECT_EQ(GoldStore::Get(), top);

    engine::Preferences::SetInt("Gold", 5);
    GoldAccount::Subtract(8);
    EXPECT_EQ(GoldStore::Get(), -3) << "the account may go below zero";
    // The mirror case: only 5 above the smallest value, taking away 100 stops at that value.
    engine::Preferences::SetInt("Gold", bottom + 5);
    GoldAccount::Subtract(100);
    EXPECT_EQ(GoldStore::Get(), bottom);

    engine::Preferences::SetInt("Gold", 7);
    // Zero and negative amounts leave the balance alone in both classes. Without that rule
    // Subtract(-5) would act as a payment and turn 7 into 12.
    GoldStore::Add(-5);
    GoldStore::Add(0);
    GoldAccount::Add(-5);
    GoldAccount::Subtract(-5);
    EXPECT_EQ(GoldStore::Get(), 7) << "negative amounts are ignored";
}

} // namespace
