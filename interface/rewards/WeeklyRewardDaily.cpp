/*
 * Holds a day cell's claimed state in the scene alone: Check activates the mark that Is reads
 * back. Nothing here is saved, so the popup sets the marks again from its stored count.
 */
#include "interface/rewards/WeeklyRewardDaily.h"

#include "engine/core/ComponentType.h"
#include "interface/wallet/GoldStore.h"

bool WeeklyRewardDaily::Take(const engine::Vector3& position) {
    GoldStore::SpawnCoins(position, nGold);
    return true;
}

void WeeklyRewardDaily::Check() {
    if (engine::GameObject* check = m_check.Get()) check->SetActive(true);
    // A claimed day also counts as reached, so Check works without an earlier Active.
    Active();
}

void WeeklyRewardDaily::Active() {
    if (engine::GameObject* active = m_active.Get()) active->SetActive(true);
}

bool WeeklyRewardDaily::Is() const {
    engine::GameObject* check = m_check.Get();
    return check && check->ActiveSelf();
}

SCOPESHOT_COMPONENT(WeeklyRewardDaily, engine::Component) {
    type.Field("nDaily", &WeeklyRewardDaily::nDaily);
    type.Field("nGold", &WeeklyRewardDaily::nGold);
    type.Field("m_active", &WeeklyRewardDaily::m_active);
    type.Field("m_check", &WeeklyRewardDaily::m_check);
}
