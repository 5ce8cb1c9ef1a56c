#pragma once
/// The publishing settings (release moment, the web folder of the house ads, store pages, social pages) and the
/// operations that open the store, social-network and privacy-policy pages. Addresses are settings; each must be an
/// https address (checked at creation: any other is logged and cleared, and opens nothing). The first manager becomes
/// `Instance`; a later one makes its own object inactive. The static operations do nothing without a live instance.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"

namespace Ardentix::Standard {

class PublishManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<PublishManager> Instance;

    /// The app's release moment; the defaults of the house-ad date keys.
    int releaseYear = 2026;
    int releaseMonth = 1;
    int releaseDay = 1;
    int releaseHour = 0;
    /// The maker's web site: scheme and host, no trailing '/'.
    std::string domain = "https://www.ardentix.example";
    /// Folder on that site holding the house-ad texts.
    std::string controllerFolder = "controller";
    /// Offered; nothing reads it.
    std::string gameFolder = "scopeshot";
    std::string androidProductPage = "https://play.google.com/store/apps/details?id=com.ardentix.scopeshot";
    /// Offered; nothing reads it.
    std::string iosProductPage = "https://apps.apple.com/app/id0000000000";
    /// The maker's developer name on the Android store (the "id" of its developer page).
    std::string developerName = "Ardentix";
    std::string facebookPage = "https://www.facebook.com/ardentix.games";
    std::string instagramPage = "https://www.instagram.com/ardentix.games";
    std::string twitterPage = "https://twitter.com/ardentix_games";
    /// The release fields as a moment (minutes and seconds 0), computed at creation.
    engine::platform::DateTime releaseDate;

    /// `domain` of the live instance, or "".
    static std::string Domain();
    /// `controllerFolder` of the live instance, or "".
    static std::string ControllerFolder();
    /// `gameFolder` of the live instance, or "".
    static std::string GameFolder();
    /// `releaseDate` of the live instance, or the earliest moment.
    static engine::platform::DateTime ReleaseDate();

    /// Opens the app's page on the Android store.
    static void OpenProductPage();
    /// Opens the maker's developer page on the Android store.
    static void OpenDeveloperStore();
    /// Online: opens the maker's page on that network and answers true. Offline: shows the internet caution of the
    /// common canvas and answers false.
    static bool OpenFacebookPage();
    static bool OpenInstagramPage();
    static bool OpenTwitterPage();
    /// Online: opens the privacy policy on the maker's site; offline: the internet caution.
    static void OpenPolicyPage();

    /// The creation step: the singleton rule, the address check, then `releaseDate`.
    void Awake() override;

private:
    static PublishManager* Live(const char* operation);
    static bool OpenSocialPage(const char* operation, std::string PublishManager::*page);
};

} // namespace Ardentix::Standard
