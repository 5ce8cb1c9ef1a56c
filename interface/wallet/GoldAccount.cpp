#include "interface/wallet/GoldAccount.h"

#include "engine/core/Preferences.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/uiGold.h"

std::int32_t GoldAccount::Get() { return GoldStore::Get(); }

void GoldAccount::Add(std::int32_t amount) {
    if (amount < 0) return;
    engine::Preferences::SetInt("Gold", GoldStore::Saturate(static_cast<std::int64_t>(Get()) + amount));
    uiGold::Refresh();
}

void GoldAccount::Subtract(std::int32_t amount) {
    // A negative total is allowed on purpose: the account has no lower bound but the 32-bit one.
    if (amount < 0) return;
    engine::Preferences::SetInt("Gold", GoldStore::Saturate(static_cast<std::int64_t>(Get()) - amount));
    uiGold::Refresh();
}
