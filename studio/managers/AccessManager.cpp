/*
 * Keeps the access counters and flags in the engine's preferences. Getters read the store on each
 * call and setters write straight to it, so they need no live manager. Awake settles which manager
 * is the live one, Start compares today with the last stored focus loss to count a day, and
 * OnApplicationFocus writes the moment that a later Start compares against.
 */
#include "studio/managers/AccessManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Clock.h"

namespace Ardentix::Standard {

namespace plat = engine::platform;

namespace {

// Flags are stored as 1 or 0, and any non-zero number reads as true.
bool GetBool(std::string_view key, bool fallback) { return engine::Preferences::GetInt(key, fallback ? 1 : 0) != 0; }
void SetBool(std::string_view key, bool value) { engine::Preferences::SetInt(key, value ? 1 : 0); }

} // namespace

plat::DateTime AccessManager::LastAccess() {
    plat::DateTime when;
    if (plat::DateTime::Parse(engine::Preferences::GetString("LastAccess", ""), when)) return when;
    return plat::Clock::Now();
}

void AccessManager::SetLastAccess(const plat::DateTime& when) {
    // LastAccess parses this text back, so the two formats must stay in step.
    engine::Preferences::SetString("LastAccess", when.ToString());
}

int AccessManager::AccessDayNum() { return engine::Preferences::GetInt("AccessDayNum", 0); }
void AccessManager::SetAccessDayNum(int days) { engine::Preferences::SetInt("AccessDayNum", days); }
int AccessManager::AccessDayInRowNum() { return engine::Preferences::GetInt("AccessDayInRowNum", 1); }
void AccessManager::SetAccessDayInRowNum(int days) { engine::Preferences::SetInt("AccessDayInRowNum", days); }
bool AccessManager::TodayRateApp() { return GetBool("TodayRateApp", false); }
void AccessManager::SetTodayRateApp(bool value) { SetBool("TodayRateApp", value); }
bool AccessManager::RateApp() { return GetBool("RateApp", false); }
void AccessManager::SetRateApp(bool value) { SetBool("RateApp", value); }
bool AccessManager::Social() { return GetBool("Social", false); }
void AccessManager::SetSocial(bool value) { SetBool("Social", value); }
// Unlike the other flags this one defaults to true, so it holds until false is stored.
bool AccessManager::FirstAccess() { return GetBool("FirstAccess", true); }
void AccessManager::SetFirstAccess(bool value) { SetBool("FirstAccess", value); }

void AccessManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // Returning here keeps a duplicate from replacing Instance or OfflineTime.
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    OfflineTime = plat::Clock::Now() - LastAccess();
}

void AccessManager::Start() {
    // Deliberate: days are counted from the last focus loss only, never from the start itself.
    if (plat::Clock::Today() > LastAccess()) {
        // A focus loss yesterday at 23:50 counts a day for a start at 00:10 today, while a gap of
        // five days still adds only one.
        SetAccessDayNum(AccessDayNum() + 1);
        SetTodayRateApp(false);
    }
}

void AccessManager::OnApplicationFocus(bool focused) {
    if (!focused) SetLastAccess(plat::Clock::Now());
}

SCOPESHOT_COMPONENT(AccessManager, engine::Component) {}

} // namespace Ardentix::Standard
