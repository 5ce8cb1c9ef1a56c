/*
 * Runs the daily claim from two preferences, a count of claims and the date of the last one.
 * IsAllowReward decides from both whether a claim is due, Awake gathers the cells, and Start uses
 * the count to mark the one to pay. Claim pays that cell and moves both preferences on, so the
 * next check gives false until the day changes.
 */
#include "interface/rewards/WeeklyReward.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/DateTime.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/util/PlatformUtility.h"
#include "interface/rewards/RewardClock.h"
#include "interface/rewards/WeeklyRewardDaily.h"

namespace {
constexpr const char* kTimeKey = "Weekly.Reward";
constexpr const char* kDailyKey = "Weekly.Reward.Daily";
constexpr int kDays = 7;
} // namespace

bool WeeklyReward::IsAllowReward() {
    if (GameBehaviour::GetStageNumber(false) <= 2) return false;
    const int daily = engine::Preferences::GetInt(kDailyKey, 0);
    // With no claim counted the date is not consulted, so the first cell is due whatever
    // "Weekly.Reward" holds.
    if (daily <= 0) return true;
    engine::platform::DateTime last;
    if (RewardClock::Read(kTimeKey, last)) {
        // Example: last claim on day 45, now day 46, 3 claims: the day differs and 3 < 7, so a
        // claim is due. With 7 claims the result is false, in the editor too.
        const bool otherDay = last.DayOfYear() != RewardClock::Now().DayOfYear() || PlatformUtility::IsEditor();
        return otherDay && daily < kDays;
    }
    // Absent, or text that is no date: counted from now.
    Refresh();
    return false;
}

void WeeklyReward::ON() {
    if (!instance) InterfaceLoader::Open("WeeklyReward");
}

bool WeeklyReward::Is() { return static_cast<bool>(instance); }

void WeeklyReward::Refresh() { RewardClock::StoreNow(kTimeKey); }

void WeeklyReward::Claim() {
    WeeklyRewardDaily* today = m_today.Get();
    // Start leaves m_today empty when nothing is due, so a press then only releases the popup.
    if (!today || today->Is()) {
        Release();
        return;
    }
    engine::ui::RectTransform* button = m_buttonClaim.Get();
    engine::Transform* from = button ? static_cast<engine::Transform*>(button) : Transform();
    // Without a button the burst starts from the view's own transform. The result of Take decides
    // only whether the closing is queued; the claim below is stored either way.
    if (today->Take(from ? from->Position() : engine::Vector3()))
        MessageDispatcher::Post(engine::Callback::Bind<&WeeklyReward::Close>(this), 2.0f, 0);
    Refresh();
    engine::Preferences::SetInt(kDailyKey, engine::Preferences::GetInt(kDailyKey, 0) + 1);
    // Once the check mark is active, Is() gives true, so another press during the 2 s before
    // closing releases the popup instead of paying again.
    today->Check();
}

void WeeklyReward::Close(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { Release(); }

void WeeklyReward::Awake() {
    instance = this;
    ViewBehaviour::Awake();
    m_days.clear();
    if (engine::GameObject* own = GameObject())
        for (WeeklyRewardDaily* day : own->GetComponentsInChildren<WeeklyRewardDaily>(false)) m_days.emplace_back(day);
}

void WeeklyReward::Start() {
    if (!IsAllowReward()) return;
    const int daily = engine::Preferences::GetInt(kDailyKey, 0);
    for (const auto& ref : m_days) {
        WeeklyRewardDaily* day = ref.Get();
        if (!day) continue;
        // Relies on the cells coming in rising nDaily order. With 2 claims stored, cells 1 and 2
        // are checked, cell 3 becomes today and the loop ends, leaving later cells untouched.
        if (day->nDaily <= daily) {
            day->Check();
            continue;
        }
        m_today = day;
        day->Active();
        break;
    }
}

SCOPESHOT_COMPONENT(WeeklyReward, ViewBehaviour) {
    type.Field("m_buttonClaim", &WeeklyReward::m_buttonClaim);
    type.Method("Claim", &WeeklyReward::Claim);
    type.Static("ON", &WeeklyReward::ON);
}
