// The start-up greeting: offline gold is 0.05 per second away, at most 500, offered from 10 gold; the first run only
// starts the clocks; an unreadable stored time pays nothing; the greeter always removes itself. The offline popup
// pays once (twice the gold from the other button), then closes and hands over to a due weekly reward.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "framework/flow/GameBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/rewards/OfflineReward.h"
#include "interface/rewards/RewardInitialize.h"
#include "interface/rewards/WeeklyReward.h"
#include "interface/wallet/GoldStore.h"

namespace {

using engine::platform::DateTime;
using engine::platform::TimeSpan;

// Fixes the clock, stores a last-seen time relative to it and runs the greeter, then checks which
// popup opened, what was paid and which times were written back. The stored time and the stage
// index must be in place before Greet, because the greeter acts within its first frames and is
// then gone. Preferences, clock and stage index are global, so the fixture resets them, and
// looping tests tear down and set up again between rounds.
const DateTime kNow(2026, 12, 30, 10, 0, 0);

class OfflineRewardPayout : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::platform::Clock::SetStartTime(kNow);
        // Index 0 is stage number 1, where the weekly reward is still locked, so that popup stays
        // out unless a test raises the index.
        GameBehaviour::stageIndex = 0;
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        Step();
    }
    void TearDown() override {
        engine::platform::Clock::ClearStartTime();
        GameBehaviour::stageIndex = -1;
        InterfaceTest::TearDown();
    }
    // The greeter as the start-up places it, run for its first frame and one more.
    static void Greet() {
        engine::GameObject::Create("RewardInitialize")->AddComponent<RewardInitialize>();
        Step(2);
        EXPECT_EQ(engine::FindObjectOfType<RewardInitialize>(true), nullptr) << "it removes itself";
    }
    // The fallback text tells a missing key apart from a key that holds an empty text.
    static std::string Stored(const char* key) { return engine::Preferences::GetString(key, "<absent>"); }
    static void StoreAway(double seconds) {
        engine::Preferences::SetString("OfflineTime", (kNow - TimeSpan(seconds)).ToString());
    }
};

TEST_F(OfflineRewardPayout, GoldPerSecond) {
    struct Case {
        double seconds;
        int gold;
    };
    // 199 * 0.05 is 9.95 and truncates to 9; 9999 s gives 499, and 10000 s reaches the cap. 1e300
    // lies far outside the range of int, so the cap has to apply before the conversion. Negative
    // and NaN times give 0.
    const std::vector<Case> cases = {
        {0, 0},       {199, 9},   {200, 10},  {3600, 180},  {9999, 499}, {10000, 500},
        {1e12, 500},  {1e300, 500}, {-50, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(OfflineReward::GoldPerSecond(c.seconds), c.gold);
    }
}

TEST_F(OfflineRewardPayout, FirstRunOnlyStartsTheClocks) {
    for (const bool emptyText : {false, true}) {
        SCOPED_TRACE(emptyText);
        TearDown();
        SetUp();
        // An empty stored text must count as a first run, just like an absent key.
        if (emptyText) engine::Preferences::SetString("OfflineTime", "");
        Greet();
        EXPECT_EQ(Stored("OfflineTime"), kNow.ToString());
        EXPECT_EQ(Stored("Weekly.Reward"), kNow.ToString());
        EXPECT_FALSE(OfflineReward::Is());
        EXPECT_FALSE(WeeklyReward::Is());
    }
}

TEST_F(OfflineRewardPayout, OpensFromTenGold) {
    struct Case {
        double away;
        bool opens;
        std::string shown;
    };
    // 199 s is worth 9 gold, one short of the offer. Thirty days would be 129600 gold and are
    // capped at 500. The negative case stores a time one hour ahead of the clock, as after the
    // clock was set back.
    for (const Case& c : std::vector<Case>{{199, false, ""}, {200, true, "10"}, {3600, true, "180"},
                                           {86400 * 30.0, true, "500"}, {-3600, false, ""}}) {
        SCOPED_TRACE(c.away);
        TearDown();
        SetUp();
        StoreAway(c.away);
        Greet();
        ASSERT_EQ(OfflineReward::Is(), c.opens);
        if (!c.opens) continue;
        OfflineReward* popup = OfflineReward::instance.Get();
        EXPECT_EQ(popup->m_value->Content(), c.shown);
        EXPECT_EQ(Stored("OfflineTime"), kNow.ToString()) << "the offline clock restarts when the popup shows";
    }
}

TEST_F(OfflineRewardPayout, UnreadableTimePaysNothingAndIsStoredAgain) {
    engine::Preferences::SetString("OfflineTime", "last tuesday");
    Greet();
    EXPECT_FALSE(OfflineReward::Is());
    EXPECT_EQ(Stored("OfflineTime"), kNow.ToString());
}

TEST_F(OfflineRewardPayout, PickPaysOnceThenCloses) {
    struct Case {
        bool doubled;
        int paid;
    };
    // 3600 s * 0.05 is 180 gold, and Ad pays 2 * 180 = 360.
    for (const Case c : std::vector<Case>{{false, 180}, {true, 360}}) {
        SCOPED_TRACE(c.doubled);
        TearDown();
        SetUp();
        StoreAway(3600);
        Greet();
        OfflineReward* popup = OfflineReward::instance.Get();
        ASSERT_NE(popup, nullptr);
        // The popup already stored the current time when it opened, so this overwrites it; the
        // check below then proves that the pick writes the time again.
        engine::Preferences::SetString("OfflineTime", "moved");
        c.doubled ? popup->Ad() : popup->Pick();
        EXPECT_EQ(GoldStore::Get(), c.paid) << "no wallet: credited at once";
        EXPECT_EQ(popup->nGold, 0);
        EXPECT_EQ(Stored("OfflineTime"), kNow.ToString());
        // The first press set nGold to 0, so neither button has anything left to pay while the
        // popup waits to close.
        popup->Pick();
        popup->Ad();
        EXPECT_EQ(GoldStore::Get(), c.paid) << "nothing waits any more";
        // 55 steps are about 0.92 s and 65 about 1.08 s, which brackets the closing at 1 s without
        // depending on the exact frame.
        Step(55);
        EXPECT_TRUE(OfflineReward::Is());
        Step(10);
        EXPECT_FALSE(OfflineReward::Is()) << "closed 1 s after the pick";
        EXPECT_FALSE(WeeklyReward::Is()) << "stage 1: no weekly reward";
    }
}

TEST_F(OfflineRewardPayout, TheWeeklyRewardFollowsWhenDue) {
    // Index 2 is stage number 3, the first with a weekly reward. No day has been claimed yet, so
    // one is due.
    GameBehaviour::stageIndex = 2;
    // Too little offline gold: the weekly popup opens at once.
    StoreAway(100);
    Greet();
    EXPECT_FALSE(OfflineReward::Is());
    EXPECT_TRUE(WeeklyReward::Is());

    TearDown();
    SetUp();
    // SetUp has put the index back to 0, so it must be raised again before the greeter runs.
    GameBehaviour::stageIndex = 2;
    StoreAway(3600);
    Greet();
    ASSERT_TRUE(OfflineReward::Is());
    EXPECT_FALSE(WeeklyReward::Is()) << "the offline popup goes first";
    OfflineReward::instance->Pick();
    Step(55);
    EXPECT_FALSE(WeeklyReward::Is());
    Step(10);
    EXPECT_FALSE(OfflineReward::Is());
    EXPECT_TRUE(WeeklyReward::Is()) << "opened 1 s after the pick";
}

} // namespace
