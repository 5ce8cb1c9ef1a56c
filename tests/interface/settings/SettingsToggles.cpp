// The settings toggles read their stored switch at creation, show their marker while they read as on, store every
// press at once; the vibration toggle hands its state to the device settings at once. The view closes on the back
// key or the secondary mouse button and stores the switches again; the privacy button opens the policy page.

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "interface/InterfaceFixture.h"
#include "interface/settings/ButtonSetting.h"
#include "interface/settings/ConfigBgsound.h"
#include "interface/settings/ConfigVibrate.h"
#include "interface/settings/ViewConfig.h"
#include "studio/managers/DeviceManager.h"

namespace {

using Ardentix::Standard::DeviceManager;
using engine::Preferences;

// Builds switches by hand, presses them through OnClick and compares three things: the marker, the
// stored integer and, for vibration, the device setting. A switch reads its key when its object
// becomes active and from then on works from its own copy, so a test must write the preference
// before MakeOption and should expect no later sync between switches. The closing test adds the
// view after its option and sends real input events, while the last one opens the view from its
// content template.
class SettingsToggles : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        // Replaced by every SetUp, so a loop that rebuilds the fixture must read it again
        // afterwards.
        canvas = uitest::MakeInterfaceCanvas();
        Step();
    }
    template <class T>
    static T* MakeOption(engine::GameObject* parent, const char* name, const char* id, bool inverse) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        // Without a parent the switch stays at the top level, which is enough for tests that need
        // no view.
        if (parent) g->Transform()->SetParent(parent->Transform(), false);
        engine::GameObject* on = engine::GameObject::Create("On", true);
        on->Transform()->SetParent(g->Transform(), false);
        // The component is added while the object is inactive, so its start-up waits until the
        // fields below are filled. On an active object it would run before the key, the direction
        // and the marker were known.
        g->SetActive(false);
        T* option = g->AddComponent<T>();
        option->id = id;
        option->inverse = inverse;
        option->m_on = on;
        g->SetActive(true);
        return option;
    }
    static bool Marked(const ConfigOption* option) { return option->m_on->ActiveSelf(); }
    CanvasBehaviour* canvas = nullptr;
};

TEST_F(SettingsToggles, StoredValuesShowAndEveryPressStores) {
    struct Case {
        bool inverse;
        int stored;  // -1: absent
        bool marked;
    };
    // The marker is on when exactly one of "stored is 1" and "inverse" holds. An absent key reads
    // as 0, so an inverse switch starts marked and a plain one unmarked; with 1 stored it is the
    // other way round.
    for (const Case c : {Case{true, -1, true}, Case{true, 1, false}, Case{false, -1, false}, Case{false, 1, true},
                         Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "inverse " << c.inverse << ", stored " << c.stored);
        TearDown();
        SetUp();
        if (c.stored >= 0) Preferences::SetInt("NotSound", c.stored);
        ConfigOption* option = MakeOption<ConfigOption>(nullptr, "Sound", "NotSound", c.inverse);
        EXPECT_EQ(Marked(option), c.marked);
        EXPECT_EQ(option->InverseIs(), c.marked);
        // The fallback of -1 tells a missing key from a stored 0, so getting 0 for the absent case
        // proves that creation wrote it.
        EXPECT_EQ(Preferences::GetInt("NotSound", -1), c.stored == 1 ? 1 : 0) << "creation rewrites the key";
        option->OnClick();
        EXPECT_EQ(Marked(option), !c.marked);
        // A press flips the stored number in both directions: 1 becomes 0, while 0 or a formerly
        // absent key becomes 1.
        EXPECT_EQ(Preferences::GetInt("NotSound", -1), c.stored == 1 ? 0 : 1);
    }
}

TEST_F(SettingsToggles, AnEmptyKeyIsTheObjectNameAndSameNamesShareIt) {
    ConfigOption* a = MakeOption<ConfigOption>(nullptr, "Haptics", "", false);
    ConfigOption* b = MakeOption<ConfigOption>(nullptr, "Haptics", "", false);
    EXPECT_EQ(a->ID(), "Haptics");
    a->OnClick();
    EXPECT_EQ(Preferences::GetInt("Haptics", -1), 1);
    // A press flips the switch's own copy, not the stored number. The key goes 0, then 1 from a, 1
    // again from b, and 0 from b's second press.
    b->OnClick();
    EXPECT_EQ(Preferences::GetInt("Haptics", -1), 1) << "b read 0 at creation: its press writes 1 too";
    b->OnClick();
    EXPECT_EQ(Preferences::GetInt("Haptics", -1), 0);
}

TEST_F(SettingsToggles, OnlyTheVibrationToggleReachesTheDevice) {
    // The device setting is static, so it gets a known start; the music press must leave it true.
    DeviceManager::SetUseVibrate(true);
    ConfigBgsound* music = MakeOption<ConfigBgsound>(nullptr, "Music", "NotBgsound", true);
    ConfigVibrate* vibration = MakeOption<ConfigVibrate>(nullptr, "Vibration", "NotVibration", true);
    music->OnClick();
    EXPECT_EQ(Preferences::GetInt("NotBgsound", -1), 1);
    EXPECT_TRUE(DeviceManager::UseVibrate());
    // The switch is inverse: a stored 1 means no vibration, so the device setting becomes the
    // opposite of the stored number.
    vibration->OnClick();
    EXPECT_EQ(Preferences::GetInt("NotVibration", -1), 1);
    EXPECT_FALSE(DeviceManager::UseVibrate()) << "at once";
    vibration->OnClick();
    EXPECT_TRUE(DeviceManager::UseVibrate());
}

TEST_F(SettingsToggles, TheBackKeyOrTheSecondaryButtonClosesAndSaves) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "Escape" : "right button");
        TearDown();
        SetUp();
        engine::GameObject* view = engine::GameObject::Create("Config", true);
        // The raw pointer cannot be tested once the object is gone, whereas this handle then reads
        // as empty.
        const engine::Ref<engine::GameObject> viewHandle = view;
        view->Transform()->SetParent(canvas->Transform(), false);
        ConfigVibrate* vibration = MakeOption<ConfigVibrate>(view, "Vibration", "NotVibration", true);
        // Added after the option exists: the view already lists it on the next line, with no frame
        // in between.
        auto* config = view->AddComponent<ViewConfig>();
        ASSERT_EQ(config->m_options.size(), 1u);
        vibration->value = true;  // changed behind the option's back: only the view's save stores it
        // Set to the opposite of what the option now holds, so only the save on closing can turn
        // it off.
        DeviceManager::SetUseVibrate(true);
        // A frame without input must leave the view open; otherwise the closing below would prove
        // nothing.
        Step();
        EXPECT_FALSE(view->IsPendingDestroy());
        if (key) {
            Key(engine::input::KeyCode::Escape, true);
            Key(engine::input::KeyCode::Escape, false);
        } else {
            // Press and release are queued in separate frames, so each is seen on its own.
            engine::input::Input::Queue(engine::input::InputEvent::Button(1, true, {10, 10}));
            Step();
            engine::input::Input::Queue(engine::input::InputEvent::Button(1, false, {10, 10}));
            Step();
        }
        Step();
        EXPECT_FALSE(viewHandle) << "closed and destroyed";
        EXPECT_EQ(Preferences::GetInt("NotVibration", -1), 1);
        EXPECT_FALSE(DeviceManager::UseVibrate());
    }
}

TEST_F(SettingsToggles, TheContentTemplateOpensWithItsOptionsAndThePrivacyButtonOpensThePage) {
    ViewConfig::ON();
    Step();
    ViewConfig* view = canvas->GameObject()->GetComponentInChildren<ViewConfig>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_options.size(), 3u);
    ButtonSetting* privacy = view->GameObject()->GetComponentInChildren<ButtonSetting>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(privacy->View(), view);
    // Must exist before the press to catch the request. Each recorded call is a list whose last
    // entry is the page.
    engine::platform::UrlOpener::Recorder recorder;
    privacy->OnClick();
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].back(), ButtonSetting::kPrivacyPage);
    EXPECT_EQ(engine::platform::UrlOpener::Check(ButtonSetting::kPrivacyPage), "");
}

} // namespace
