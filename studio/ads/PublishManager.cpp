/*
 * Holds the publishing settings and opens web pages from them. `Awake` checks the configured
 * addresses once: a rejected one becomes empty, and `Open` later treats empty as no address and
 * logs instead of opening. Page operations fetch the manager through `Live`, which logs when there
 * is none. The social and policy pages check the network first and show a caution when offline;
 * the store pages do not.
 */
#include "studio/ads/PublishManager.h"

#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/RateAppScreen.h"

namespace Ardentix::Standard {

namespace {
// Everything other than `NotReachable` counts as online, whatever the kind of connection.
bool IsReachable() {
    return engine::platform::Reachability::Current() != engine::platform::NetworkReachability::NotReachable;
}

// Settings addresses are opened by the desktop's opener, so only https ones are kept.
void KeepHttps(std::string& address, const char* field) {
    if (address.empty() || address.rfind("https://", 0) == 0) return;
    engine::Log::Warning(std::string("PublishManager: ") + field + " \"" + address +
                         "\" is not an https address; it opens nothing");
    address.clear();
}

void Open(const std::string& address, const char* what) {
    if (address.empty()) {
        engine::Log::Warning(std::string("PublishManager: no address for the ") + what);
        return;
    }
    engine::platform::UrlOpener::OpenUrl(address);
}
} // namespace

void PublishManager::Awake() {
    if (Instance && Instance.Get() != this) {
        // A later manager leaves here, before its addresses and date are processed; the static
        // operations read the settings of `Instance`, not its own.
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    KeepHttps(domain, "domain");
    KeepHttps(androidProductPage, "androidProductPage");
    KeepHttps(iosProductPage, "iosProductPage");
    KeepHttps(facebookPage, "facebookPage");
    KeepHttps(instagramPage, "instagramPage");
    KeepHttps(twitterPage, "twitterPage");
    // Tested before construction, so that an impossible date such as 30 February gets the
    // fallback.
    if (engine::platform::DateTime::IsValid(releaseYear, releaseMonth, releaseDay, releaseHour)) {
        releaseDate = engine::platform::DateTime(releaseYear, releaseMonth, releaseDay, releaseHour);
    } else {
        engine::Log::Warning("PublishManager: the release moment is not a real date; the earliest moment is used");
        releaseDate = engine::platform::DateTime::MinValue();
    }
}

// Names the operation in the warning so the log shows which request found no manager. Callers
// still have to test the result for null.
PublishManager* PublishManager::Live(const char* operation) {
    PublishManager* live = Instance.Get();
    if (!live) engine::Log::Warning(std::string("PublishManager.") + operation + ": no live publishing manager");
    return live;
}

// The getters read `Instance` directly rather than through `Live`, so asking without a manager
// gives the default and logs nothing.
std::string PublishManager::Domain() {
    PublishManager* live = Instance.Get();
    return live ? live->domain : std::string();
}

std::string PublishManager::ControllerFolder() {
    PublishManager* live = Instance.Get();
    return live ? live->controllerFolder : std::string();
}

std::string PublishManager::GameFolder() {
    PublishManager* live = Instance.Get();
    return live ? live->gameFolder : std::string();
}

engine::platform::DateTime PublishManager::ReleaseDate() {
    PublishManager* live = Instance.Get();
    // A caller cannot tell a missing manager from an invalid release date, as both give the
    // earliest moment.
    return live ? live->releaseDate : engine::platform::DateTime::MinValue();
}

void PublishManager::OpenProductPage() {
    if (PublishManager* live = Live("OpenProductPage")) Open(live->androidProductPage, "store page");
}

void PublishManager::OpenDeveloperStore() {
    PublishManager* live = Live("OpenDeveloperStore");
    if (!live) return;
    // The name becomes a query value, so it is escaped: a raw '&' in it, for example, would end
    // the id early.
    Open("https://play.google.com/store/apps/developer?id=" + RateAppScreen::EscapeURL(live->developerName),
         "developer page");
}

// The pointer to member lets one body serve all three networks; the field is read only once the
// live instance is known.
bool PublishManager::OpenSocialPage(const char* operation, std::string PublishManager::*page) {
    if (!IsReachable()) {
        CommonUI::ShowInternetCautionScreen();
        return false;
    }
    PublishManager* live = Live(operation);
    if (!live) return false;
    Open(live->*page, operation);
    // True means that the network and manager checks passed. It is also the answer when the
    // address is empty and `Open` only logs.
    return true;
}

bool PublishManager::OpenFacebookPage() { return OpenSocialPage("OpenFacebookPage", &PublishManager::facebookPage); }

bool PublishManager::OpenInstagramPage() {
    return OpenSocialPage("OpenInstagramPage", &PublishManager::instagramPage);
}

bool PublishManager::OpenTwitterPage() { return OpenSocialPage("OpenTwitterPage", &PublishManager::twitterPage); }

void PublishManager::OpenPolicyPage() {
    if (!IsReachable()) {
        CommonUI::ShowInternetCautionScreen();
        return;
    }
    PublishManager* live = Live("OpenPolicyPage");
    // An empty domain has to be caught here: joined with the path it would give a non-empty text,
    // which the empty test in `Open` lets through.
    if (!live || live->domain.empty()) return;
    // The path brings its own leading '/', which is why `domain` is kept without a trailing one.
    Open(live->domain + "/privacy/privacypolicy.htm", "privacy policy");
}

SCOPESHOT_COMPONENT(PublishManager, engine::Component) {
    // The four release numbers are registered, not `releaseDate`, which `Awake` derives from them.
    type.Field("releaseYear", &PublishManager::releaseYear);
    type.Field("releaseMonth", &PublishManager::releaseMonth);
    type.Field("releaseDay", &PublishManager::releaseDay);
    type.Field("releaseHour", &PublishManager::releaseHour);
    type.Field("domain", &PublishManager::domain);
    type.Field("controllerFolder", &PublishManager::controllerFolder);
    type.Field("gameFolder", &PublishManager::gameFolder);
    type.Field("androidProductPage", &PublishManager::androidProductPage);
    type.Field("iosProductPage", &PublishManager::iosProductPage);
    type.Field("developerName", &PublishManager::developerName);
    type.Field("facebookPage", &PublishManager::facebookPage);
    type.Field("instagramPage", &PublishManager::instagramPage);
    type.Field("twitterPage", &PublishManager::twitterPage);
    type.Static("OpenProductPage", &PublishManager::OpenProductPage);
    type.Static("OpenDeveloperStore", &PublishManager::OpenDeveloperStore);
    type.Static("OpenPolicyPage", &PublishManager::OpenPolicyPage);
}

} // namespace Ardentix::Standard
