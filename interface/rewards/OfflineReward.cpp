/*
 * Offers gold for time spent away and pays it as coins. `ON` opens the popup and passes the amount
 * to `Initialize`, which keeps it in `nGold`. `Pick` and `Ad` both end in `Pay`, which spawns the
 * coins, restarts the offline clock and lets `AfterPick` queue what follows.
 */
#include "interface/rewards/OfflineReward.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextForm.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/queue/MessageDispatcher.h"
#include "interface/rewards/RewardClock.h"
#include "interface/rewards/WeeklyReward.h"
#include "interface/wallet/GoldStore.h"

// 100 s gives 5 gold, 3,600 s gives 180, and 10,000 s reaches the cap of 500. The negated test
// also turns a NaN into 0.
std::int32_t OfflineReward::GoldPerSecond(double seconds) {
    const double gold = seconds * static_cast<double>(0.05f);
    // Held in range before the conversion: the stored date is user-editable, and a far one would overflow it.
    if (!(gold > 0.0)) return 0;
    return static_cast<std::int32_t>(std::min(gold, 500.0));
}

void OfflineReward::ON(std::int32_t gold) {
    engine::Transform* opened = InterfaceLoader::Open("OfflineReward");
    engine::GameObject* object = opened ? opened->GameObject() : nullptr;
    if (OfflineReward* popup = object ? object->GetComponent<OfflineReward>() : nullptr) popup->Initialize(gold);
}

bool OfflineReward::Is() { return static_cast<bool>(instance); }

void OfflineReward::Refresh() { RewardClock::StoreNow("OfflineTime"); }

void OfflineReward::Initialize(std::int32_t gold) {
    if (engine::ui::Text* label = m_value.Get()) label->SetContent(engine::TextForm::ToText(gold));
    nGold = gold;
    Refresh();
}

void OfflineReward::Pick() {
    if (nGold > 0) Pay(m_buttonPick.Get(), nGold);
}

void OfflineReward::Ad() {
    // Doubled in 64 bits, so a large amount cannot overflow before `Saturate` receives it.
    if (nGold >= 1) Pay(m_buttonAd.Get(), GoldStore::Saturate(2LL * nGold));
}

void OfflineReward::Pay(engine::ui::RectTransform* button, std::int32_t gold) {
    engine::Transform* from = button ? static_cast<engine::Transform*>(button) : Transform();
    GoldStore::SpawnCoins(from ? from->Position() : engine::Vector3(), gold);
    // The popup stays open for another second; with nothing waiting, further presses on either
    // button pay nothing.
    nGold = 0;
    Refresh();
    AfterPick();
}

void OfflineReward::AfterPick() {
    MessageDispatcher::Post(engine::Callback::Bind<&OfflineReward::Close>(this), 1.0f, 0);
    // Whether the weekly reward is due is decided now, not when the message runs. Its callback is
    // static and so does not depend on this popup, which `Close` releases after the same delay.
    if (WeeklyReward::IsAllowReward())
        MessageDispatcher::Post(engine::Callback::Static<&OfflineReward::OpenWeekly>(), 1.0f, 0);
}

void OfflineReward::Close(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { Release(); }

void OfflineReward::OpenWeekly(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { WeeklyReward::ON(); }

void OfflineReward::Awake() {
    instance = this;
    ViewBehaviour::Awake();
}

SCOPESHOT_COMPONENT(OfflineReward, ViewBehaviour) {
    type.Field("m_value", &OfflineReward::m_value);
    type.Field("m_buttonPick", &OfflineReward::m_buttonPick);
    type.Field("m_buttonAd", &OfflineReward::m_buttonAd);
    type.Method("Pick", &OfflineReward::Pick);
    type.Method("Ad", &OfflineReward::Ad);
}
