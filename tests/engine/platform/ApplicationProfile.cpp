// The application's desktop answers, quit checks that may refuse a window close, the target frame rate, and the
// background pause that reaches components and audio.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

using engine::platform::Application;

namespace {

// Keeps the pause notices in order of arrival, so a test can spot a repeated or missing one.
class PauseWitness : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};
// The scene file in the last test refers to this component by the same name, so a rename must
// change both.
SCOPESHOT_COMPONENT(PauseWitness, engine::Component) {}

class ApplicationProfile : public testsupport::EngineTest {};

TEST_F(ApplicationProfile, TheDesktopProfileAnswers) {
    EXPECT_EQ(Application::Platform(), engine::platform::RuntimePlatform::LinuxDesktop);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::UsesMousePointer());
    EXPECT_TRUE(Application::IsHeadless());
    EXPECT_TRUE(Application::IsFocused()) << "headless runs stay focused";
    EXPECT_EQ(Application::ProductName(), "Scopeshot");
    EXPECT_FALSE(Application::Version().empty());
    Application::SetEditorForTests(true);
    EXPECT_TRUE(Application::IsEditor());
    // The editor override is process-wide state; without a reset it would last beyond this test.
    engine::Engine::ResetForTests();
    EXPECT_FALSE(Application::IsEditor()) << "a reset brings the desktop answer back";
}

TEST_F(ApplicationProfile, AnyRefusingCheckCancelsAWindowCloseAndEveryCheckRuns) {
    EXPECT_TRUE(Application::ConfirmWindowClose()) << "no checks: the close goes ahead";
    int asked = 0;
    const int yes = Application::AddWantsToQuit([&] { ++asked; return true; });
    // The refusing check sits between two that agree. A count of 3 therefore shows that a refusal
    // does not stop the later checks from being asked.
    const int no = Application::AddWantsToQuit([&] { ++asked; return false; });
    Application::AddWantsToQuit([&] { ++asked; return true; });
    EXPECT_FALSE(Application::ConfirmWindowClose());
    EXPECT_EQ(asked, 3);
    // The id returned on adding is the handle for removal. With the refusal gone, the two agreeing
    // checks let the close go ahead.
    Application::RemoveWantsToQuit(no);
    EXPECT_TRUE(Application::ConfirmWindowClose());
    Application::RemoveWantsToQuit(yes);
    Application::RemoveWantsToQuit(12345);  // unknown: nothing
    EXPECT_FALSE(engine::Engine::QuitRequested()) << "asking is not quitting";
    // Confirming a close only gathers answers; the quit request is raised here.
    Application::Quit();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(ApplicationProfile, TheTargetFrameRateIsUnsetUntilPositive) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // Zero is not stored as a rate: it returns the setting to unset, which reads as -1.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(ApplicationProfile, TheBackgroundPauseReachesComponentsAndHoldsAudio) {
    EXPECT_TRUE(Application::RunInBackground());
    auto* witness = engine::GameObject::Create("Witness")->AddComponent<PauseWitness>();
    // The direct call pauses even though running in the background is on.
    Application::EnterBackgroundPause();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(engine::audio::AudioSystem::IsPaused());
    Application::EnterBackgroundPause();  // already paused: no second notice
    Application::LeaveBackgroundPause();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(engine::audio::AudioSystem::IsPaused());
    // Two enters and one leave give one notice of each kind, so the pause is a plain state and not
    // a nesting count.
    EXPECT_EQ(witness->calls, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationProfile, FirstSceneFunctionsRunOnceRightAfterItsCreationSteps) {
    // The registered function can run again on a later engine start in this process, so what it
    // writes to must outlive the test body.
    static int runs = 0;
    static int frameSeen = -1;
    static bool sawWitness = false;
    // A static initialiser runs once per process, so repeating the test does not register the
    // function a second time.
    static const bool registered = [] {
        Application::AfterFirstSceneLoad([] {
            ++runs;
            frameSeen = engine::Time::FrameCount();
            sawWitness = engine::FindObjectOfType<PauseWitness>() != nullptr;
        });
        return true;
    }();
    (void)registered;
    testsupport::TempDir dir;
    // The order of this list gives the scene indices: "First" is 0 and starts the run, "Second" is
    // 1 and is loaded later by that number.
    dir.Write("content/scenes/build.json", R"(["First", "Second"])");
    dir.Write("content/scenes/First.json", R"({"objects": [{"name": "W", "components": [{"type": "PauseWitness"}]}]})");
    dir.Write("content/scenes/Second.json", R"({"objects": []})");
    engine::EngineConfig config;
    config.root = dir.Str();
    config.dataDir = dir.Str() + "/data";
    config.headless = true;
    config.frames = 3;
    std::string error;
    // Compared as a difference, since the static count carries over when the test is repeated.
    const int before = runs;
    ASSERT_TRUE(engine::Engine::Start(config, error)) << error;
    EXPECT_EQ(runs, before + 1);
    EXPECT_EQ(frameSeen, 0) << "before frame 1";
    EXPECT_TRUE(sawWitness) << "the scene's objects exist";
    engine::Scenes::LoadAsync(1);
    // The limit of 3 frames set above ends this call.
    engine::Engine::Run();
    EXPECT_EQ(runs, before + 1) << "later loads run nothing";
    // Puts the resource root back on the source tree, so later tests do not depend on this test's
    // temporary folder.
    engine::Resources::SetRoot(SCOPESHOT_SOURCE_DIR);
}

} // namespace
