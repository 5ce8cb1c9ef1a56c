// The start-up loader: restoring the progress, building the application root, loading the main interface and main
// scenes and the current stage behind the overlay, and what a second loader or a loader outside the start-up scene
// does.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/flow/FlowFixture.h"
#include "framework/flow/Loader.h"
#include "framework/input/InputState.h"
#include "framework/shell/PlayBehaviour.h"
#include "studio/screens/LogoScreen.h"

namespace {

using engine::Preferences;
using engine::Scenes;

class StartupLoader : public flowtest::FlowTest {};

TEST_F(StartupLoader, TheFirstRunWithAnEmptyStoreReachesTheFirstStage) {
    WriteGame(5);
    InputState::enabled = false;       // as a run that ended mid-change would leave them
    engine::Time::SetTimeScale(0.5f);
    engine::Log::Capture log;
    Boot();
    // The creation step restored the progress and keeps the logo up.
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    EXPECT_EQ(GameBehaviour::challengeIndex, 0);
    EXPECT_EQ(Preferences::GetInt("EndStage", -1), 5) << "scenes in the build list minus 3";
    EXPECT_EQ(Preferences::GetInt("EndChallenge", -1), 1);
    EXPECT_EQ(CGame::fieldIndex, 0);
    ASSERT_TRUE(Ardentix::Standard::LogoScreen::Instance);
    EXPECT_EQ(Ardentix::Standard::LogoScreen::Instance->showTime, 9999.0f);
    EXPECT_EQ(engine::platform::Screen::SleepTimeout(), engine::platform::Screen::NeverSleep);

    ASSERT_TRUE(RunUntilStage(3));
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(GameBehaviour::currentStageScene, Scenes::ByBuildIndex(3));
    EXPECT_TRUE(InputState::enabled);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(log.Count("stage scene Stage1 (build index 3) is active"), 1u);

    // What the start-up left behind: the roots, the recorded canvas and layer, and no loader or logo.
    PlayBehaviour* play = PlayBehaviourBase::This.Get();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->uiCanvas);
    EXPECT_EQ(play->uiCanvas->GameObject()->Scene(), Scenes::ByBuildIndex(1));
    ASSERT_TRUE(play->layerScene);
    EXPECT_EQ(play->layerScene->GameObject()->Name(), "Scene(Clone)");
    EXPECT_EQ(engine::FindObjectsOfType<Loader>().size(), 0u);
    EXPECT_FALSE(Ardentix::Standard::LogoScreen::Active()) << "the game controller removed it";
    EXPECT_EQ(engine::FindGameObject("RewardInitialize(Clone)"), nullptr) << "it removed itself";
    EXPECT_EQ(Preferences::GetInt("UseVibrate", -1), 1) << "the vibration switch handed on";
}

TEST_F(StartupLoader, TheStoredProgressPicksTheStageSceneModuloTheStageCount) {
    struct Case {
        int storedStage;
        int storedChallenge;
        int stageIndex, challengeIndex, buildIndex;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 3},
        {2, 1, 2, 1, 5},
        {7, 0, 7, 0, 5},    // 7 modulo 5 stages is the third stage
        {5, 0, 5, 0, 3},
        {-4, -2, 0, 0, 3},  // an edited store cannot name a stage before the first
    };
    for (const Case& c : cases) {
        engine::Engine::ResetForTests();
        WriteGame(5);
        Preferences::SetInt("StageIndex", c.storedStage);
        Preferences::SetInt("ChallengeIndex", c.storedChallenge);
        Boot();
        EXPECT_EQ(GameBehaviour::stageIndex, c.stageIndex) << c.storedStage;
        EXPECT_EQ(GameBehaviour::challengeIndex, c.challengeIndex) << c.storedChallenge;
        EXPECT_TRUE(RunUntilStage(c.buildIndex)) << c.storedStage;
        EXPECT_EQ(Preferences::GetInt("StageIndex"), c.storedStage) << "restoring writes nothing back";
    }
}

TEST_F(StartupLoader, ASecondLoaderOnlyReadsTheFieldNumberAndRemovesItself) {
    WriteGame(5);
    Boot();
    ASSERT_TRUE(RunUntilStage(3));
    Preferences::SetInt("FieldIndex", 4);
    Preferences::SetInt("StageIndex", 9);
    Preferences::SetInt("EndStage", 77);
    const engine::Ref<Loader> second = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    EXPECT_EQ(CGame::fieldIndex, 4);
    EXPECT_EQ(GameBehaviour::stageIndex, 0) << "the indices are not read again";
    EXPECT_EQ(Preferences::GetInt("EndStage"), 77);
    EXPECT_FALSE(second->Enabled());
    Step(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::FindObjectsOfType<ApplicationBehaviour>().size(), 1u);
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(StartupLoader, ALoaderOutsideTheStartUpSceneOpensSceneZeroAloneInstead) {
    WriteGame(5, R"({"objects": []})");
    Boot();
    // Scene 0 now carries its loader; a stage scene becomes the active scene and gets one of its own.
    dir.Write("content/scenes/Startup.json", flowtest::kStartup);
    Scenes::LoadAsync(4, engine::LoadMode::Additive);
    Step(2);
    ASSERT_TRUE(Scenes::SetActive(Scenes::ByBuildIndex(4)));
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    ASSERT_EQ(stray->Scene(), Scenes::ByBuildIndex(4));
    const engine::Ref<Loader> loader = stray->AddComponent<Loader>();
    EXPECT_FALSE(loader->Enabled());
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());

    ASSERT_TRUE(RunUntilStage(3)) << "the loader of scene 0 proceeds";
    EXPECT_EQ(OpenScenes(), (std::vector<int>{0, 1, 2, 3})) << "scene 4 went with the single load";
    EXPECT_EQ(engine::FindGameObject("Stray"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ApplicationBehaviour>().size(), 1u);
}

} // namespace
