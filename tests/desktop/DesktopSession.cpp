// The desktop rules of the window's life, on a real (virtual) X display with a window manager: focus loss sends
// the focus hook and releases held keys, buttons and touches in that frame; minimising with running in the
// background off holds the loop between the pause hooks, pauses audio and flushes the preferences, and all of it
// resumes when the window returns; the device manager records pause and focus, and the hooks reach the sound
// manager's object.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/DesktopGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/platform/Application.h"
#include "engine/render/WindowSystem.h"
#include "studio/managers/DeviceManager.h"
#include "studio/sound/SoundManager.h"

namespace {

using engine::input::Input;
using engine::input::KeyCode;
using engine::platform::Application;
using Ardentix::Standard::DeviceManager;
using Ardentix::Standard::SoundManager;

/// Writes down every focus and pause hook with its frame, and what input said in the frame focus was lost.
class SessionProbe : public engine::Component {
public:
    void Update() override {
        ++updates;
        if (lossFrame == engine::Time::FrameCount() && !sawLossFrame) {
            sawLossFrame = true;
            keyUpInLossFrame = Input::GetKeyUp(KeyCode::A);
            keyHeldInLossFrame = Input::GetKey(KeyCode::A);
            buttonUpInLossFrame = Input::GetMouseButtonUp(0);
            for (int i = 0; i < Input::TouchCount(); ++i)
                if (Input::GetTouch(i).fingerId == 3) touchPhaseInLossFrame = Input::GetTouch(i).phase;
        }
    }
    void OnApplicationFocus(bool focused) override {
        hooks.push_back(focused ? "focus" : "focus lost");
        if (!focused && lossFrame < 0) {
            lossFrame = engine::Time::FrameCount();
            // The device manager, made long before, has had the same notice already.
            deviceFocusAtLoss = DeviceManager::Focus;
            appFocusAtLoss = Application::IsFocused();
        }
    }
    void OnApplicationPause(bool paused) override {
        hooks.push_back(paused ? "pause" : "resume");
        // What a component stores when the app goes to the background must be on disk before it comes back.
        if (paused) engine::Preferences::SetInt("Probe.StoredAtPause", 1);
    }

    int updates = 0;
    std::vector<std::string> hooks;
    int lossFrame = -1;
    bool sawLossFrame = false, keyUpInLossFrame = false, keyHeldInLossFrame = true, buttonUpInLossFrame = false;
    bool deviceFocusAtLoss = true, appFocusAtLoss = true;
    engine::input::TouchPhase touchPhaseInLossFrame = engine::input::TouchPhase::Stationary;
};
SCOPESHOT_COMPONENT(SessionProbe, engine::Component) {}

class DesktopSession : public desktoptest::DesktopGame {
protected:
    /// A probe on the sound manager's object: the hooks the manager gets, it gets too.
    static SessionProbe* ProbeOnSoundManager() {
        engine::GameObject* object = engine::input::ScriptTargets::Find("StudioRoot/SoundManager");
        return object ? object->AddComponent<SessionProbe>() : nullptr;
    }
    /// The root window's id: where the pointer rests when it is over no window.
    std::string RootWindow() {
        const desktoptest::Finished f = Xdotool({"mousemove", "0", "0", "getmouselocation", "--shell"});
        const std::size_t at = f.out.find("WINDOW=");
        return at == std::string::npos ? "" : f.out.substr(at + 7, f.out.find('\n', at) - at - 7);
    }
};

TEST_F(DesktopSession, FocusLossSendsTheFocusHookAndReleasesHeldKeysButtonsAndTouchesThatFrame) {
    ASSERT_TRUE(RunUntilMainScreen());
    // The frame must go on past the loss to be looked at; the game's own setting would hold it (next test).
    // The focus goes to the bare desktop, which the window manager may soon give back: only the loss frame counts.
    Application::SetRunInBackground(true);
    SessionProbe* probe = ProbeOnSoundManager();
    ASSERT_NE(probe, nullptr);

    Xdotool({"mousemove", "--window", WindowId(), "270", "700", "mousedown", "1", "keydown", "a"});
    // The virtual display has no touch screen: the finger comes the way SDL's finger events would.
    Input::Queue(engine::input::InputEvent::Finger(engine::input::InputEvent::Kind::FingerDown, 3, {100, 100}));
    ASSERT_TRUE(RunUntil([] { return Input::GetKey(KeyCode::A) && Input::GetMouseButton(0); }, 120))
        << "the held key and button reach the game";
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(DeviceManager::Focus);

    const std::string root = RootWindow();
    ASSERT_FALSE(root.empty());
    Xdotool({"windowfocus", root});
    ASSERT_TRUE(RunUntil([&] { return probe->sawLossFrame; }, 300)) << "no focus loss arrived";
    EXPECT_TRUE(probe->keyUpInLossFrame);
    EXPECT_FALSE(probe->keyHeldInLossFrame);
    EXPECT_TRUE(probe->buttonUpInLossFrame);
    EXPECT_EQ(probe->touchPhaseInLossFrame, engine::input::TouchPhase::Canceled);
    EXPECT_FALSE(probe->deviceFocusAtLoss) << "the device manager records the loss";
    EXPECT_FALSE(probe->appFocusAtLoss);

    Xdotool({"keyup", "a", "mouseup", "1"});
    Xdotool({"windowactivate", "--sync", WindowId()});
    ASSERT_TRUE(RunUntil([] { return DeviceManager::Focus && Application::IsFocused(); }, 300));
    // The window manager may hand the focus back by itself before the activation: one loss, one return.
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"focus lost", "focus"}));
}

TEST_F(DesktopSession, MinimisingHoldsTheLoopPausesAudioFlushesPreferencesAndAllResumesOnReturn) {
    ASSERT_TRUE(RunUntilMainScreen());
    ASSERT_FALSE(Application::RunInBackground()) << "the game's root manager turns running in the background off";
    ASSERT_TRUE(SoundManager::Instance) << "the sound manager is live";
    SessionProbe* probe = ProbeOnSoundManager();
    ASSERT_NE(probe, nullptr);
    const float volumeLoop = engine::Preferences::GetFloat("VolumeLoop", 0.5f);
    const float volumeOneShot = engine::Preferences::GetFloat("VolumeOneShot", 0.5f);

    struct Seen {
        int frame = -1, updates = -1;
        bool audioPaused = false, appPaused = false, devicePause = false, windowBack = false;
        std::string prefs;
    };
    Seen atPause, atResume;
    bool resumed = false;
    const int token = Application::AddPauseListener([&](bool paused) {
        Seen& s = paused ? atPause : atResume;
        s.frame = engine::Time::FrameCount();
        s.updates = probe->updates;
        s.audioPaused = engine::audio::AudioSystem::IsPaused();
        s.appPaused = Application::IsPaused();
        s.devicePause = DeviceManager::Pause;
        s.prefs = PrefsOnDisk();
        const auto& window = engine::render::WindowSystem::Get();
        s.windowBack = !window.IsMinimised() && window.HasInputFocus();
        if (paused) m_desktop->XdotoolLater({"windowactivate", WindowId()});  // the player comes back
        else resumed = true;
    });
    Xdotool({"windowminimize", "--sync", WindowId()});
    const bool returned = RunUntil([&] { return resumed; }, 300);
    Application::RemovePauseListener(token);
    ASSERT_TRUE(returned) << "no pause and return";

    EXPECT_FALSE(atPause.windowBack);
    EXPECT_TRUE(atResume.windowBack) << "the pause lasts until the window is back";
    EXPECT_EQ(atPause.frame, atResume.frame) << "no frame ran while minimised";
    EXPECT_EQ(atPause.updates, atResume.updates);
    EXPECT_TRUE(atPause.audioPaused);
    EXPECT_TRUE(atPause.appPaused);
    EXPECT_TRUE(atResume.devicePause) << "the device manager recorded the pause";
    EXPECT_NE(atResume.prefs.find("Probe.StoredAtPause"), std::string::npos) << "preferences flushed at the pause";

    const int frame = engine::Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return engine::Time::FrameCount() >= frame + 3 && Application::IsFocused(); }, 300));
    EXPECT_GT(probe->updates, atResume.updates) << "the loop runs again";
    EXPECT_FALSE(engine::audio::AudioSystem::IsPaused());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(DeviceManager::Pause);
    EXPECT_TRUE(DeviceManager::Focus);
    EXPECT_FALSE(engine::render::WindowSystem::Get().IsMinimised());
    // The window manager takes the focus with the minimised window; the pause hooks sit inside that absence.
    EXPECT_EQ(probe->hooks, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
    // The sound manager's resume step reads its volumes and changes nothing.
    EXPECT_TRUE(SoundManager::Instance);
    EXPECT_EQ(engine::Preferences::GetFloat("VolumeLoop", 0.5f), volumeLoop);
    EXPECT_EQ(engine::Preferences::GetFloat("VolumeOneShot", 0.5f), volumeOneShot);
}

TEST_F(DesktopSession, WithRunningInTheBackgroundOnAMinimisedGameKeepsRunning) {
    ASSERT_TRUE(RunUntilMainScreen());
    Application::SetRunInBackground(true);
    SessionProbe* probe = ProbeOnSoundManager();
    ASSERT_NE(probe, nullptr);
    Xdotool({"windowminimize", "--sync", WindowId()});
    ASSERT_TRUE(RunUntil([] { return engine::render::WindowSystem::Get().IsMinimised(); }, 300));
    const int frame = engine::Time::FrameCount();
    EXPECT_TRUE(RunUntil([&] { return engine::Time::FrameCount() >= frame + 10; }, 10));
    EXPECT_TRUE(engine::render::WindowSystem::Get().IsMinimised());
    EXPECT_FALSE(engine::audio::AudioSystem::IsPaused());
    EXPECT_FALSE(DeviceManager::Pause);
    Xdotool({"windowactivate", "--sync", WindowId()});
    ASSERT_TRUE(RunUntil([] { return !engine::render::WindowSystem::Get().IsMinimised(); }, 300));
    for (const std::string& hook : probe->hooks) EXPECT_TRUE(hook == "focus" || hook == "focus lost") << hook;
}

} // namespace
