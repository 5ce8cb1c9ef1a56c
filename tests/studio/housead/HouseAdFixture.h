/*
 * Gives the house-ad tests a closed world in which downloads, files and network state are all
 * under the test's control. Setup points the static hooks of the manager and the platform at a
 * temporary folder and at an in-memory table of texts, and teardown takes them away again. A test
 * fills the table, creates a manager or a widget through the fixture, steps frames and then
 * inspects the recorded requests or the widget's parts. Both builders wire their objects while
 * inactive, because activation is what starts them.
 */
#pragma once
// Shared pieces of the house-ad tests: a fresh data folder, a publishing manager and a house-ad manager built in
// code, a stand-in web that serves texts by address, and the widget tree of the main screen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/ads/PublishManager.h"
#include "studio/housead/HouseAdManager.h"
#include "studio/housead/HouseAdNative.h"
#include "support/EngineTest.h"

namespace houseadtest {

/// Texts served by address; every address asked for is recorded.
struct FakeWeb {
    // The table is a function-local static, built on first use and shared by all tests in the
    // process, so entries stay until setup clears them.
    static std::map<std::string, std::string>& Texts() {
        static std::map<std::string, std::string> texts;
        return texts;
    }
    static std::vector<std::string>& Asked() {
        static std::vector<std::string> asked;
        return asked;
    }
    // The arguments are taken by value because the routine outlives the call that made it; the
    // shared buffer also stays alive until the text is written.
    static engine::Routine Fetch(std::shared_ptr<std::string> buffer, std::string url) {
        // The request is recorded before the wait, so it counts even when the answer has not
        // arrived or no text exists for it.
        Asked().push_back(url);
        co_await engine::Wait::NextFrame();
        // The table is read after the wait, so a text changed in the meantime is the one served.
        // An unknown address leaves the buffer as it was, which is how a failed download looks to
        // the caller.
        const auto it = Texts().find(url);
        if (it != Texts().end()) *buffer = it->second;
    }
};

class HouseAdTest : public testsupport::EngineTest {
protected:
    // The fake web matches whole addresses, so these must equal what the manager asks for. They
    // end in the file names set in MakeManager and have to change together with them.
    static constexpr const char* kVersionUrl = "https://www.ardentix.example/controller/house_ad_version.txt";
    static constexpr const char* kDataUrl = "https://www.ardentix.example/controller/house_ad_data.txt";

    void SetUp() override {
        EngineTest::SetUp();
        engine::platform::Paths::SetDataFolder(data.Str());
        engine::platform::Reachability::SetOverride(engine::platform::NetworkReachability::ViaLocalAreaNetwork);
        // Ad data, the flag and the end action are static and would carry over from an earlier
        // test. The flag is reset after the load call, so it ends up false whatever that call does
        // to it.
        Ardentix::Standard::HouseAdManager::LoadNativeDatas("");
        Ardentix::Standard::HouseAdManager::LoadedNativeData = false;
        Ardentix::Standard::HouseAdManager::LoadNativeDataEndAction.Clear();
        Ardentix::Standard::HouseAdManager::LoadWebText = &FakeWeb::Fetch;
        FakeWeb::Texts().clear();
        FakeWeb::Asked().clear();
        engine::GameObject::Create("PublishManager")->AddComponent<Ardentix::Standard::PublishManager>();
    }
    void TearDown() override {
        // The base goes first, so whatever still runs while it shuts down finds the fake web, the
        // network override and the temporary folder in place.
        EngineTest::TearDown();
        Ardentix::Standard::HouseAdManager::LoadWebText = nullptr;
        Ardentix::Standard::HouseAdManager::LoadNativeDataEndAction.Clear();
        engine::platform::Reachability::SetOverride(std::nullopt);
        engine::platform::Paths::SetDataFolder("");
    }
    Ardentix::Standard::HouseAdManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("HouseAdManager");
        // The file names must be in place before the manager wakes, so the object is held inactive
        // until both are set.
        go->SetActive(false);
        auto* manager = go->AddComponent<Ardentix::Standard::HouseAdManager>();
        manager->nativeVersionTextFile = "house_ad_version.txt";
        manager->nativeDataTextFile = "house_ad_data.txt";
        go->SetActive(true);
        return manager;
    }
    std::string CachePath() const { return engine::platform::Paths::CacheFolder() + "/house_ad_data.txt"; }

    /// The widget of the main screen: ad panel with the video, the no-ad panel (active), button, label, indicators.
    Ardentix::Standard::HouseAdNative* MakeWidget() {
        root = engine::GameObject::Create("HouseAd", true);
        // Activation waits until the widget's fields are filled in at the end; otherwise it would
        // wake with empty references.
        root->SetActive(false);
        auto child = [](const char* name, engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, true);
            go->Transform()->SetParent(parent->Transform(), false);
            return go;
        };
        adPanel = child("Ad", root);
        noAdPanel = child("NoAd", root);
        loading = child("Loading", root);
        soon = child("ComingSoon", root);
        // The video sits under the ad panel, so hiding the panel also makes the player inactive.
        engine::GameObject* videoObject = child("Video", adPanel);
        // Position (12, 34) and the scale of one half differ from the defaults, so a test can tell
        // whether the widget moved, reset or kept the video.
        static_cast<engine::ui::RectTransform*>(videoObject->Transform())->SetAnchoredPosition({12, 34});
        videoObject->Transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        player = videoObject->AddComponent<engine::platform::VideoPlayer>();
        // Without this, activating the tree could start playback by itself and hide whether the
        // widget asked for it.
        player->SetPlayOnAwake(false);
        engine::GameObject* tap = child("Button", root);
        button = tap->AddComponent<engine::ui::Button>();
        label = child("Name", root)->AddComponent<engine::ui::Text>();
        auto* widget = root->AddComponent<Ardentix::Standard::HouseAdNative>();
        widget->ad = adPanel;
        widget->noAd = noAdPanel;
        widget->button = button;
        widget->gameName = label;
        widget->video = player;
        widget->loadingImage = loading;
        widget->commingSoonText = soon;
        root->SetActive(true);
        return widget;
    }

    // As a member, the folder outlives teardown, so the data path is reset before the folder
    // object is destroyed.
    testsupport::TempDir data;
    // These pointers own nothing and stay null until MakeWidget runs; a second call makes them
    // point to the newer tree.
    engine::GameObject* root = nullptr;
    engine::GameObject* adPanel = nullptr;
    engine::GameObject* noAdPanel = nullptr;
    engine::GameObject* loading = nullptr;
    engine::GameObject* soon = nullptr;
    engine::platform::VideoPlayer* player = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;
};

/// A data text of not-installed normal ads "a", "b", ... with videos "<name>.mp4".
inline std::string NormalAds(const std::vector<std::string>& names) {
    // Tabs separate the columns, so their number matters. For "a" the row is an empty column, "a",
    // three empty columns, "a.mp4", "Game a" and "about". An empty list of names yields the three
    // heading rows alone.
    std::string text = "folder\thttps://cdn.example/ads\n\tBOOST\n\t\tNORMAL\n";
    for (const auto& p : names) text += "\t" + p + "\t\t\t\t" + p + ".mp4\tGame " + p + "\tabout\n";
    return text;
}

} // namespace houseadtest
