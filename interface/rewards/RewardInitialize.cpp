/*
 * Reads the stored offline time once at start-up, turns the time away into gold, and opens at most
 * one popup from the result before its object goes.
 */
#include "interface/rewards/RewardInitialize.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/DateTime.h"
#include "interface/rewards/OfflineReward.h"
#include "interface/rewards/RewardClock.h"
#include "interface/rewards/WeeklyReward.h"

void RewardInitialize::Start() {
    engine::Log::Warning("RewardInitialize");
    if (!engine::Preferences::GetString("OfflineTime").empty()) {
        engine::platform::DateTime last;
        // Stays 0 when the date cannot be read, which sends control on to the weekly check.
        std::int32_t gold = 0;
        if (RewardClock::Read("OfflineTime", last))
            gold = OfflineReward::GoldPerSecond((RewardClock::Now() - last).TotalSeconds());
        else
            OfflineReward::Refresh();  // text that is no date: counted from now, paying nothing
        // With 9 gold the weekly check runs; with 10 it is not evaluated at all, so it cannot
        // store "Weekly.Reward" in that run.
        if (gold > 9) OfflineReward::ON(gold);
        else if (WeeklyReward::IsAllowReward()) WeeklyReward::ON();
    } else {
        OfflineReward::Refresh();
        WeeklyReward::Refresh();
    }
    engine::Destroy(GameObject());
}

SCOPESHOT_COMPONENT(RewardInitialize, engine::Component) {}
