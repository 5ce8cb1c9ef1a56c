// The publishing links: store, developer, social and policy pages open through the desktop's opener when the
// network is reachable; offline the social and policy links show the common canvas's internet caution instead.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "studio/ads/PublishManager.h"
#include "studio/screens/CautionScreen.h"
#include "studio/screens/CommonUI.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::CautionScreen;
using Ardentix::Standard::CommonUI;
using Ardentix::Standard::PublishManager;
using engine::platform::NetworkReachability;
using engine::platform::Reachability;

// Checks which addresses the publishing links hand to the desktop's opener, and what happens
// instead when the network is unreachable or an address is refused. Each link test forces the
// reachability, builds a publisher from test values, and reads the addresses caught by a Recorder
// that lives for the rest of the test. The links are static calls that work through the live
// PublishManager instance, so a publisher has to be activated before they are used. The last test
// covers the values that this instance serves and what they are without one.
class PublishingLinks : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The override is global state; left in place, it would decide the network answer for
        // later tests in the same program.
        Reachability::SetOverride(std::nullopt);
        EngineTest::TearDown();
    }
    static PublishManager* MakePublisher() {
        engine::GameObject* object = engine::GameObject::Create("PublishManager");
        // The object stays inactive while its fields are filled, because activation is when the
        // publisher checks its addresses and becomes the live instance. Fields set afterwards
        // would miss that check.
        object->SetActive(false);
        auto* publisher = object->AddComponent<PublishManager>();
        publisher->domain = "https://www.maker.test";
        publisher->facebookPage = "https://facebook.test/maker";
        publisher->instagramPage = "https://instagram.test/maker";
        publisher->twitterPage = "https://twitter.test/maker";
        publisher->androidProductPage = "https://store.test/apps/details?id=com.maker.game";
        publisher->developerName = "Maker Games";
        object->SetActive(true);
        return publisher;
    }
    /// A common canvas holding only an internet caution dialog.
    static CautionScreen* MakeInternetCaution() {
        engine::GameObject* canvas = engine::GameObject::Create("CommonUI", true);
        // The canvas is held inactive until its caution field is set, so it never wakes up half
        // filled.
        canvas->SetActive(false);
        auto* common = canvas->AddComponent<CommonUI>();
        engine::GameObject* dialog = engine::GameObject::Create("InternetCaution", true);
        dialog->Transform()->SetParent(canvas->Transform(), false);
        auto* caution = dialog->AddComponent<CautionScreen>();
        // The dialog is switched off on its own, not just through its parent; otherwise activating
        // the canvas would show it and the tests could not tell who opened it.
        dialog->SetActive(false);
        common->internetCautionScreen = caution;
        canvas->SetActive(true);
        return caution;
    }
    static std::vector<std::string> Opened(const engine::platform::UrlOpener::Recorder& recorder) {
        std::vector<std::string> urls;
        // A recorded call is a list of arguments with the address last, so only that last entry is
        // compared.
        for (const auto& call : recorder.Calls()) urls.push_back(call.back());
        return urls;
    }
};

TEST_F(PublishingLinks, OnlineEachLinkOpensItsPage) {
    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    MakePublisher();
    // The recorder must exist before the first link is opened, as it is what receives the calls.
    engine::platform::UrlOpener::Recorder recorder;
    EXPECT_TRUE(PublishManager::OpenFacebookPage());
    EXPECT_TRUE(PublishManager::OpenInstagramPage());
    EXPECT_TRUE(PublishManager::OpenTwitterPage());
    PublishManager::OpenPolicyPage();
    PublishManager::OpenProductPage();
    PublishManager::OpenDeveloperStore();
    // The addresses must come in call order. Two of them are built rather than stored: the policy
    // page is the domain plus a fixed path, and the developer page carries the name with its space
    // encoded, so "Maker Games" becomes "Maker%20Games".
    EXPECT_EQ(Opened(recorder), (std::vector<std::string>{
                                    "https://facebook.test/maker",
                                    "https://instagram.test/maker",
                                    "https://twitter.test/maker",
                                    "https://www.maker.test/privacy/privacypolicy.htm",
                                    "https://store.test/apps/details?id=com.maker.game",
                                    "https://play.google.com/store/apps/developer?id=Maker%20Games",
                                }));
}

TEST_F(PublishingLinks, OfflineASocialPageShowsTheInternetCautionAndAnswersFalse) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    MakePublisher();
    CautionScreen* caution = MakeInternetCaution();
    engine::platform::UrlOpener::Recorder recorder;
    using Open = bool (*)();
    // The three social links share one signature, so plain function pointers let the same checks
    // run for each of them.
    for (Open open : {&PublishManager::OpenFacebookPage, &PublishManager::OpenInstagramPage,
                      &PublishManager::OpenTwitterPage}) {
        // Hidden again for every link, so that each one has to show the dialog itself.
        caution->GameObject()->SetActive(false);
        EXPECT_FALSE(open());
        EXPECT_TRUE(caution->GameObject()->ActiveSelf());
    }
    caution->GameObject()->SetActive(false);
    // The policy link returns no answer to test, so the dialog and the empty recorder are the
    // evidence that it took the offline path.
    PublishManager::OpenPolicyPage();
    EXPECT_TRUE(caution->GameObject()->ActiveSelf());
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(PublishingLinks, AddressesThatAreNotHttpsAreDroppedAtCreation) {
    // The network is set as reachable so that the empty recorder at the end is due to the dropped
    // addresses and not to the offline path.
    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    engine::GameObject* object = engine::GameObject::Create("PublishManager");
    object->SetActive(false);
    auto* publisher = object->AddComponent<PublishManager>();
    publisher->facebookPage = "file:///etc/passwd";
    publisher->androidProductPage = "http://store.test/app";
    // Activation runs the check: both addresses use a scheme other than https and are replaced
    // with empty strings.
    object->SetActive(true);
    EXPECT_EQ(publisher->facebookPage, "");
    EXPECT_EQ(publisher->androidProductPage, "");

    engine::platform::UrlOpener::Recorder recorder;
    PublishManager::OpenFacebookPage();
    PublishManager::OpenProductPage();
    // An empty address opens nothing, for the social link and for the store link alike.
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(PublishingLinks, TheReleaseMomentAndFoldersComeFromTheLiveInstance) {
    // With no live publisher the static getters fall back to an empty string and the smallest date
    // instead of failing.
    EXPECT_EQ(PublishManager::Domain(), "");
    EXPECT_EQ(PublishManager::ReleaseDate(), engine::platform::DateTime::MinValue());
    engine::GameObject* object = engine::GameObject::Create("PublishManager");
    object->SetActive(false);
    auto* publisher = object->AddComponent<PublishManager>();
    publisher->releaseYear = 2025;
    publisher->releaseMonth = 6;
    publisher->releaseDay = 15;
    publisher->releaseHour = 9;
    publisher->controllerFolder = "ads";
    object->SetActive(true);
    // The four release fields give the date down to the hour; minutes and seconds are zero.
    EXPECT_EQ(PublishManager::ReleaseDate(), engine::platform::DateTime(2025, 6, 15, 9, 0, 0));
    EXPECT_EQ(PublishManager::ControllerFolder(), "ads");

    PublishManager* second = engine::GameObject::Create("Another")->AddComponent<PublishManager>();
    // The later publisher switches its object off and leaves the instance alone, so the values
    // above keep coming from the first one.
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
    EXPECT_EQ(PublishManager::Instance.Get(), publisher);
}

} // namespace
