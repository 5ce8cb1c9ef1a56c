// Counting the calendar days of use from the last focus loss, and the stored flags.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"
#include "studio/managers/AccessManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::AccessManager;
namespace plat = engine::platform;

// Starts the access manager at a fixed clock time and checks what it makes of the stored moment of
// the last focus loss. A start compares that moment with now by calendar day, raises the day count
// by at most one and clears the flag of the day; a focus loss stores now for the next start.
// Counters and flags live in the preferences. The manager's instance is static and has to be
// cleared before another start can be played through.
class AccessCounters : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The dates in the tests are chosen around this moment, 5 March 2026 at 9:30.
        plat::Clock::SetStartTime(plat::DateTime(2026, 3, 5, 9, 30, 0));
    }
    void TearDown() override {
        // The start time is global to the clock and would carry over into later tests.
        plat::Clock::ClearStartTime();
        testsupport::EngineTest::TearDown();
    }

    static AccessManager* Start() {
        auto* manager = engine::GameObject::Create("AccessManager")->AddComponent<AccessManager>();
        // One frame, so that the manager's start code has run before the counters are read.
        Step(1);
        return manager;
    }
};

TEST_F(AccessCounters, ADayIsCountedOnlyForAStartAfterAnEarlierDaysFocusLoss) {
    struct Case {
        const char* lastAccess;  // nullptr: absent
        int expectDays;
        bool expectRateAppCleared;
    };
    // The evening before is less than ten hours back and still counts, because the calendar day
    // decides and not the elapsed time. Text that cannot be read behaves like a first run.
    const Case cases[] = {
        {nullptr, 0, false},                  // first run: the default is now
        {"2026-03-05 08:00:00", 0, false},    // same day
        {"2026-03-04 23:59:00", 1, true},     // the evening before
        {"2025-12-31 10:00:00", 1, true},     // weeks earlier still counts one day
        {"yesterday", 0, false},              // unreadable reads as now
    };
    for (const Case& c : cases) {
        engine::Preferences::DeleteAll();
        if (c.lastAccess) engine::Preferences::SetString("LastAccess", c.lastAccess);
        engine::Preferences::SetInt("AccessDayNum", 0);
        // Set to true beforehand, so that clearing it on a new day becomes visible.
        AccessManager::SetTodayRateApp(true);
        // Without this the next manager would find the earlier one in place and switch itself off,
        // and nothing would be counted.
        AccessManager::Instance = nullptr;
        Start();
        EXPECT_EQ(AccessManager::AccessDayNum(), c.expectDays) << (c.lastAccess ? c.lastAccess : "absent");
        EXPECT_EQ(AccessManager::TodayRateApp(), !c.expectRateAppCleared) << (c.lastAccess ? c.lastAccess : "absent");
    }
}

TEST_F(AccessCounters, AFocusLossStoresNowSoALaterStartThatDayAddsNothing) {
    engine::Preferences::SetString("LastAccess", "2026-03-04 12:00:00");
    AccessManager* manager = Start();
    EXPECT_EQ(AccessManager::AccessDayNum(), 1);
    // From 12:00 on 4 March to 9:30 on 5 March is 21.5 hours. The tolerance of 0.01 hours, 36
    // seconds, leaves room for the clock running on.
    EXPECT_NEAR(AccessManager::OfflineTime.TotalHours(), 21.5, 0.01);
    manager->OnApplicationFocus(false);
    EXPECT_EQ(engine::Preferences::GetString("LastAccess"), plat::Clock::Now().ToString());
    manager->OnApplicationFocus(true);
    EXPECT_EQ(engine::Preferences::GetString("LastAccess"), plat::Clock::Now().ToString());

    // A second start the same day, after that focus loss.
    engine::GameObject::Create("Again")->AddComponent<AccessManager>();  // a later manager deactivates itself
    AccessManager::Instance = nullptr;
    Start();
    // The focus loss stored a moment of the same day, so this start finds no new day. With the old
    // value of 4 March it would have counted a second one.
    EXPECT_EQ(AccessManager::AccessDayNum(), 1);
}

// No manager is created here: the flags are read straight from empty preferences.
TEST_F(AccessCounters, FlagDefaults) {
    EXPECT_FALSE(AccessManager::RateApp());
    EXPECT_FALSE(AccessManager::Social());
    EXPECT_FALSE(AccessManager::TodayRateApp());
    EXPECT_TRUE(AccessManager::FirstAccess());
    EXPECT_EQ(AccessManager::AccessDayInRowNum(), 1);
    AccessManager::SetRateApp(true);
    AccessManager::SetSocial(true);
    // Flags are stored as integers, so true reads back as 1.
    EXPECT_EQ(engine::Preferences::GetInt("RateApp"), 1);
    EXPECT_TRUE(AccessManager::Social());
}

} // namespace
