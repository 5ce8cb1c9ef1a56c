// The studio settings panel: the music switch over the sound manager's loop mute, its social links, and closing by
// a tap on the dimmed backdrop named "Blind".

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "studio/screens/ScreenFixture.h"
#include "studio/screens/SettingsButton.h"
#include "studio/screens/SettingsScreen.h"
#include "studio/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::SettingsScreen;
using Ardentix::Standard::SoundManager;
using engine::input::Input;
using engine::input::InputEvent;

// Drives a settings panel built in code with button presses and queued taps, then checks the
// stored sound state, the icon and whether the panel is still open. SetUp leaves the screen
// inactive, so a test can fill in more fields before Show brings it up. Tap sends input events
// that have to find their target on the canvas, while Press is called on a button directly.
// Preferences are cleared first because the mute and volume state is kept there and would
// otherwise carry over from an earlier test.
class SettingsPanel : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::platform::Screen::SetSize(1000, 2000);
        canvas = screentest::Child(nullptr, "Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        auto* full = dynamic_cast<engine::ui::RectTransform*>(canvas->Transform());
        full->SetAnchorMin({0, 0});
        full->SetAnchorMax({1, 1});

        engine::GameObject* object = screentest::Child(canvas, "Settings");
        object->SetActive(false);
        Stretch(object);
        // Created before the panel, so as the earlier sibling it lies beneath it. In the other
        // order the full-size blind would cover the panel and take its taps.
        engine::GameObject* blind = screentest::Child(object, "Blind");
        Stretch(blind);
        blind->AddComponent<engine::ui::Image>();
        engine::GameObject* panel = screentest::Child(object, "Panel");
        // At the centre of the 1000 by 2000 screen this covers x 200 to 800 and y 700 to 1300, so
        // a tap at (500, 1250) lands on the panel and one at (50, 50) only on the blind.
        dynamic_cast<engine::ui::RectTransform*>(panel->Transform())->SetSizeDelta({600, 600});
        panel->AddComponent<engine::ui::Image>();
        sound = screentest::MakeButton(panel, "Sound");
        back = screentest::MakeButton(panel, "Back");
        screen = object->AddComponent<SettingsScreen>();
        screen->SoundButton = sound;
        screen->SoundImage = sound->GameObject()->GetComponent<engine::ui::Image>();
        screen->BackButton = back;
        texture = engine::render::Texture2D::Create(4, 4);
        on = engine::render::Sprite::Create(texture, {0, 0, 4, 4});
        // Cut to a different size from the same texture; the tests compare sprite pointers, so the
        // two only have to be separate objects.
        off = engine::render::Sprite::Create(texture, {0, 0, 2, 2});
        screen->SoundOn = on;
        screen->SoundOff = off;
    }
    static void Stretch(engine::GameObject* object) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(object->Transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
    }
    // Press and release are queued with a step after each, so they arrive in separate frames at
    // the same point, as a real tap would.
    void Tap(engine::Vector2 at) {
        Input::Queue(InputEvent::Button(0, true, at));
        Step();
        Input::Queue(InputEvent::Button(0, false, at));
        Step();
    }
    bool Open() const { return screen->GameObject()->ActiveInHierarchy(); }

    engine::GameObject* canvas = nullptr;
    SettingsScreen* screen = nullptr;
    engine::ui::Button* sound = nullptr;
    engine::ui::Button* back = nullptr;
    engine::render::Texture2D* texture = nullptr;
    engine::render::Sprite* on = nullptr;
    engine::render::Sprite* off = nullptr;
};

TEST_F(SettingsPanel, ATapOnTheBlindClosesThePanelAndATapOnThePanelDoesNot) {
    screen->Show();
    Step();
    Tap({500, 1250});  // on the panel, clear of its buttons
    EXPECT_TRUE(Open()) << "the panel lies over the blind";
    Tap({50, 50});
    EXPECT_FALSE(Open());
}

TEST_F(SettingsPanel, TheSoundButtonTogglesTheLoopMuteAndItsIcon) {
    screen->Show();
    sound->Press();
    EXPECT_TRUE(SoundManager::MuteLoop());
    EXPECT_EQ(screen->SoundImage->Sprite(), off);
    sound->Press();
    EXPECT_FALSE(SoundManager::MuteLoop());
    EXPECT_EQ(screen->SoundImage->Sprite(), on);
    // Nothing was stored beforehand, so muting saved the default 0.5 and unmuting brought it back.
    EXPECT_FLOAT_EQ(SoundManager::VolumeLoop(), 0.5f);

    // Showing the panel does not refresh the icon (deliberately): only the click changes it.
    SoundManager::SetMuteLoop(true);
    // Closes the panel first, so that the next Show is a real reopening with the mute already
    // changed from outside.
    screen->OnClickBackButton();
    screen->Show();
    EXPECT_EQ(screen->SoundImage->Sprite(), on);
}

TEST_F(SettingsPanel, TheBackButtonClosesThePanel) {
    screen->Show();
    back->Press();
    EXPECT_FALSE(Open());
}

TEST_F(SettingsPanel, OfflineTheSocialLinksShowTheInternetCaution) {
    screentest::Common common = screentest::Common::Make();
    engine::platform::Reachability::SetOverride(engine::platform::NetworkReachability::NotReachable);
    engine::ui::Button* facebook = screentest::MakeButton(screen->GameObject(), "Facebook");
    // Set while the screen is still inactive; the button has to be known before Show for its press
    // to be handled.
    screen->FacebookButton = facebook;
    screen->Show();
    facebook->Press();
    EXPECT_TRUE(common.internet.IsOpen());
    // The override is static and outlives this test's objects, so it is lifted here for the tests
    // that follow.
    engine::platform::Reachability::SetOverride(std::nullopt);
}

TEST_F(SettingsPanel, EachSettingsButtonInitAddsOneMoreListener) {
    engine::ui::Button* button = screentest::MakeButton(canvas, "Option");
    engine::ui::Text* label = screentest::Label(button->GameObject(), "Name");
    auto* entry = button->GameObject()->AddComponent<Ardentix::Standard::SettingsButton>();
    entry->button = button;
    entry->nameText = label;
    entry->iconImage = button->GameObject()->GetComponent<engine::ui::Image>();
    int clicks = 0;
    const engine::Color red{1, 0, 0, 1};
    entry->Init("Music", on, [&] { ++clicks; }, red, engine::Color::White());
    // Same arguments again: the label and icon end up as after one call, but the callback is now
    // attached twice, so one press counts 2.
    entry->Init("Music", on, [&] { ++clicks; }, red, engine::Color::White());
    EXPECT_EQ(label->Content(), "Music");
    EXPECT_EQ(entry->iconImage->Color(), red);
    EXPECT_EQ(entry->iconImage->Sprite(), on);
    button->Press();
    EXPECT_EQ(clicks, 2);
    entry->SetIcon(off);
    EXPECT_EQ(entry->iconImage->Sprite(), off);
}

} // namespace
