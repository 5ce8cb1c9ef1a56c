// The seven-day login reward: locked until stage number 3, one claim per day of the year, over after the seventh;
// the popup marks the claimed days and today's cell, and a claim pays, counts and stores once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "framework/flow/GameBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/rewards/WeeklyReward.h"
#include "interface/rewards/WeeklyRewardDaily.h"
#include "interface/wallet/GoldStore.h"

namespace {

using engine::platform::DateTime;

// Sets the stage index, the stored claim count and the last claim time against a fixed clock, then
// checks whether a claim is due and what the popup marks, pays and stores. The stored values must
// be in place before the popup opens, since its marks follow from them. A claim writes both the
// count and the time, and the new time is what blocks another claim on the same day.
class WeeklyRewardStreak : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        engine::Preferences::DeleteAll();
        SetToday(DateTime(2026, 12, 30, 10, 0, 0));
        GameBehaviour::stageIndex = 2;
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        Step();
    }
    void TearDown() override {
        engine::platform::Clock::ClearStartTime();
        // The editor flag is global; left on, it would switch off the day check for the tests that
        // follow.
        engine::platform::Application::SetEditorForTests(false);
        GameBehaviour::stageIndex = -1;
        InterfaceTest::TearDown();
    }
    static void SetToday(const DateTime& now) { engine::platform::Clock::SetStartTime(now); }
    // An empty time leaves the key untouched instead of storing an empty text, so after a wipe it
    // stays absent.
    static void StoreClaims(int days, const std::string& last) {
        engine::Preferences::SetInt("Weekly.Reward.Daily", days);
        if (!last.empty()) engine::Preferences::SetString("Weekly.Reward", last);
    }
    // ON needs a frame before the instance is read. The result may be null, so callers that use
    // the popup assert on it first.
    static WeeklyReward* Open() {
        WeeklyReward::ON();
        Step();
        return WeeklyReward::instance.Get();
    }
    static std::string Marks(WeeklyReward* popup) {
        // One letter per cell: c claimed, t today, - neither.
        std::string out;
        for (const auto& day : popup->m_days) {
            const bool check = day->m_check->ActiveSelf(), active = day->m_active->ActiveSelf();
            // A claimed cell has both objects on, today's only the active one. The '?' stands for
            // a check without the active mark, which no expected text contains, so such a cell
            // fails the comparison.
            out += check && active ? 'c' : active ? 't' : check ? '?' : '-';
        }
        return out;
    }
};

TEST_F(WeeklyRewardStreak, WhenAClaimIsDue) {
    struct Case {
        const char* what;
        int stageIndex;
        int claims;
        std::string last;
        DateTime now;
        bool due;
    };
    const DateTime today(2026, 12, 30, 10, 0, 0);
    // The day of the year decides, not the hours passed: 23:59:59 yesterday is due ten hours
    // later, while 5 January 2026 and 5 January 2027 are both day 5 and so not due. With no claim
    // yet, a time from the same day does not block.
    const std::vector<Case> cases = {
        {"stage number 2", 1, 0, "", today, false},
        {"stage 3, nothing claimed, same day", 2, 0, "2026-12-30 09:00:00", today, true},
        {"claimed yesterday", 5, 3, "2026-12-29 23:59:59", today, true},
        {"claimed earlier today", 5, 3, "2026-12-30 00:00:01", today, false},
        {"31 December, then 1 January", 5, 1, "2026-12-31 22:00:00", DateTime(2027, 1, 1, 8, 0, 0), true},
        {"same day of the year, a year later", 5, 1, "2026-01-05 10:00:00", DateTime(2027, 1, 5, 9, 0, 0), false},
        {"all seven claimed", 5, 7, "2026-12-01 10:00:00", today, false},
        {"six claimed", 5, 6, "2026-12-01 10:00:00", today, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case stores no time, so without the wipe one left by an earlier case or run
        // could decide a result.
        engine::Preferences::DeleteAll();
        GameBehaviour::stageIndex = c.stageIndex;
        SetToday(c.now);
        StoreClaims(c.claims, c.last);
        EXPECT_EQ(WeeklyReward::IsAllowReward(), c.due);
    }
}

TEST_F(WeeklyRewardStreak, AnAbsentOrUnreadableClaimTimeIsStoredAsNow) {
    for (const std::string text : {"", "30.12.2026"}) {
        SCOPED_TRACE(text);
        engine::Preferences::DeleteAll();
        // Two claims are stored because with none the day would not matter. The missing time is
        // then replaced by now, which counts as claimed today, so nothing is due.
        engine::Preferences::SetInt("Weekly.Reward.Daily", 2);
        if (!text.empty()) engine::Preferences::SetString("Weekly.Reward", text);
        EXPECT_FALSE(WeeklyReward::IsAllowReward());
        EXPECT_EQ(engine::Preferences::GetString("Weekly.Reward"), "2026-12-30 10:00:00");
    }
}

TEST_F(WeeklyRewardStreak, TheEditorSkipsTheDayCheckOnly) {
    engine::platform::Application::SetEditorForTests(true);
    StoreClaims(3, "2026-12-30 08:00:00");
    EXPECT_TRUE(WeeklyReward::IsAllowReward());
    // The limit of seven holds in the editor too; only the comparison of days is skipped.
    StoreClaims(7, "2026-12-30 08:00:00");
    EXPECT_FALSE(WeeklyReward::IsAllowReward());
}

TEST_F(WeeklyRewardStreak, ThePopupMarksClaimedDaysAndToday) {
    struct Case {
        int claims;
        std::string marks;
    };
    // Two claims mark the first two cells and make the third today's, giving cct----; with six,
    // today is the last cell.
    for (const Case& c : std::vector<Case>{{0, "t------"}, {2, "cct----"}, {6, "cccccct"}}) {
        SCOPED_TRACE(c.claims);
        TearDown();
        SetUp();
        // Dated the day before, so that a claim is due; without one the popup would mark no cell
        // at all.
        StoreClaims(c.claims, "2026-12-29 10:00:00");
        WeeklyReward* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->m_days.size(), 7u);
        EXPECT_EQ(Marks(popup), c.marks);
        // nDaily counts from 1, so after two claims today's cell is number 3.
        EXPECT_EQ(popup->m_today->nDaily, c.claims + 1);
    }
}

TEST_F(WeeklyRewardStreak, AClaimPaysOnceAndClosesTheDay) {
    StoreClaims(2, "2026-12-29 10:00:00");
    WeeklyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Kept in a local because the last check runs after the popup has closed, when its cells
    // should no longer be read.
    const int gold = popup->m_today->nGold;
    EXPECT_EQ(gold, 150) << "the third cell of the shipped popup";
    popup->Claim();
    EXPECT_EQ(GoldStore::Get(), gold);
    EXPECT_EQ(engine::Preferences::GetInt("Weekly.Reward.Daily"), 3);
    EXPECT_EQ(engine::Preferences::GetString("Weekly.Reward"), "2026-12-30 10:00:00");
    // Checked without a step: the claim redraws the marks itself. The third cell turns to c and
    // the fourth does not become today's.
    EXPECT_EQ(Marks(popup), "ccc----");
    EXPECT_FALSE(WeeklyReward::IsAllowReward()) << "claimed today";
    // 110 steps are about 1.83 s and 125 about 2.08 s, on either side of the 2 s closing time.
    Step(110);
    EXPECT_TRUE(WeeklyReward::Is());
    Step(15);
    EXPECT_FALSE(WeeklyReward::Is()) << "closed 2 s after the claim";
    EXPECT_EQ(GoldStore::Get(), gold);
}

TEST_F(WeeklyRewardStreak, ASecondPressClosesAtOnce) {
    StoreClaims(0, "");
    WeeklyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Claim();
    // The first press pays and starts the wait, the second only cuts it short: one claim and the
    // 50 gold of the first cell are stored, not two.
    popup->Claim();
    Step();
    EXPECT_FALSE(WeeklyReward::Is());
    EXPECT_EQ(engine::Preferences::GetInt("Weekly.Reward.Daily"), 1);
    EXPECT_EQ(GoldStore::Get(), 50);
}

TEST_F(WeeklyRewardStreak, NothingDueMeansNothingToClaim) {
    StoreClaims(3, "2026-12-30 08:00:00");
    WeeklyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup opens even when nothing is due, but then leaves the three claimed days unmarked as
    // well.
    EXPECT_EQ(Marks(popup), "-------");
    // With no cell for today, the press closes the popup at once and leaves the count and the gold
    // alone.
    popup->Claim();
    Step();
    EXPECT_FALSE(WeeklyReward::Is());
    EXPECT_EQ(engine::Preferences::GetInt("Weekly.Reward.Daily"), 3);
    EXPECT_EQ(GoldStore::Get(), 0);
}

TEST_F(WeeklyRewardStreak, OneLivePopupAtATime) {
    StoreClaims(0, "");
    WeeklyReward* popup = Open();
    // A second ON while the popup is open must keep the existing one, so the instance is compared
    // by pointer.
    WeeklyReward::ON();
    Step();
    EXPECT_EQ(WeeklyReward::instance.Get(), popup);
}

} // namespace
