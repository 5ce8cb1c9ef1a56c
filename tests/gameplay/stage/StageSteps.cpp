// What the stage does to the rest of the game at each step: its first frame resets the interface around it (views,
// screens, labels, pad, effects, the controller), starting play switches the screens and starts every host, and the
// end steps put the pad away, close the danger view and, for a clear only, tell the player.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/flow/GameBehaviour.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/controllers/PlayerController.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/joypad/JoypadBehaviour.h"
#include "interface/finish/ViewDanger.h"
#include "interface/finish/ViewFinish.h"
#include "interface/level/StageLevel.h"
#include "interface/ranking/PlayRankingBehaviour.h"
#include "interface/views/InterfaceEventListener.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"
#include "interface/views/ViewTabToStart.h"
#include "interface/wallet/Wallet.h"

namespace {

using gptest::Child;

class StepStage : public GenericStageBehaviour {
public:
    int resets = 0;
    void Reset() override {
        ++resets;
        GenericStageBehaviour::Reset();
    }
};

class StartCountingHost : public HostBehaviour {
public:
    int starts = 0;
    void OnStart() override {
        ++starts;
        HostBehaviour::OnStart();
    }
};

class ClearCountingPlayer : public PlayerBehaviour {
public:
    int starts = 0;
    int clears = 0;
    void OnStart() override {
        ++starts;
        PlayerBehaviour::OnStart();
    }
    void OnClear() override { ++clears; }
};

SCOPESHOT_COMPONENT(StepStage, GenericStageBehaviour) {}
SCOPESHOT_COMPONENT(StartCountingHost, HostBehaviour) {}
SCOPESHOT_COMPONENT(ClearCountingPlayer, PlayerBehaviour) {}

class StageSteps : public gptest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        gptest::MakeRoot();
        gptest::MakeCanvas();
        // The main interface's switchboard with its screens, level label and score label.
        engine::GameObject* ui = engine::GameObject::Create("UIRoot", true);
        mainScreen = Child(ui, "MainScreen", true);
        playScreen = Child(ui, "PlayScreen", true);
        engine::GameObject* levelObject = Child(ui, "Level", true);
        levelObject->AddComponent<engine::ui::MeshText>();
        level = levelObject->AddComponent<StageLevel>();
        score = Child(ui, "Score", true)->AddComponent<engine::ui::Text>();
        auto* listener = ui->AddComponent<InterfaceEventListener>();
        listener->m_main_screen = mainScreen;
        listener->m_play_screen = playScreen;
        listener->m_level = level;
        listener->m_score = score;
        // A second label the switchboard does not show: only the stage's refresh renames it.
        engine::GameObject* otherLabel = Child(ui, "OtherLevel", true);
        otherText = otherLabel->AddComponent<engine::ui::MeshText>();
        otherLabel->AddComponent<StageLevel>();
        // The pad, put away as a finished stage leaves it.
        joypad = engine::GameObject::Create("Joypad", true);
        joypad->AddComponent<JoypadBehaviour>();
        joypad->SetActive(false);
        // The wallet, and a ranking without a row template (its reset then says so in the log).
        wallet = engine::GameObject::Create("Wallet", true);
        wallet->AddComponent<Wallet>();
        engine::GameObject::Create("Ranking", true)->AddComponent<PlayRankingBehaviour>();
        // The push controller, whose reset asks the stage's reset hook.
        engine::GameObject::Create("Controller")->AddComponent<PlayerController>();
    }

    /// The stage and its first frame.
    void StartStage() {
        stage = engine::GameObject::Create("Stage")->AddComponent<StepStage>();
        Step();
    }

    StepStage* stage = nullptr;
    engine::GameObject* mainScreen = nullptr;
    engine::GameObject* playScreen = nullptr;
    StageLevel* level = nullptr;
    engine::ui::Text* score = nullptr;
    engine::ui::MeshText* otherText = nullptr;
    engine::GameObject* joypad = nullptr;
    engine::GameObject* wallet = nullptr;
};

TEST_F(StageSteps, TheFirstFrameResetsTheInterfaceAroundTheStage) {
    // What an earlier stage left behind: a result view, the play screen up, a stale score and an effect.
    ViewFinish::ON(0.0f);
    mainScreen->SetActive(false);
    level->GameObject()->SetActive(false);
    score->SetContent("SCORE 70");
    engine::GameObject* effect = engine::GameObject::Create("Spark");
    EffectSpawner::Register(effect->Transform(), effect);
    const engine::Ref<engine::GameObject> effectRef(effect);
    Step();
    GameBehaviour::stageIndex = 4;

    StartStage();
    EXPECT_EQ(stage->resets, 1) << "through the controller's reset";
    ASSERT_TRUE(ViewTabToStart::Is());
    EXPECT_TRUE(ViewTabToStart::Get()->GameObject()->ActiveSelf());
    Step();
    EXPECT_EQ(ViewFinish::Get(), nullptr);
    EXPECT_FALSE(playScreen->ActiveSelf());
    EXPECT_TRUE(mainScreen->ActiveSelf());
    EXPECT_TRUE(level->GameObject()->ActiveSelf());
    EXPECT_EQ(score->Content(), "SCORE 0");
    EXPECT_EQ(otherText->Content(), "LEVEL 5") << "every label is refreshed, shown or not";
    EXPECT_TRUE(joypad->ActiveSelf()) << "reset and shown";
    EXPECT_FALSE(effectRef) << "effects of the earlier stage are gone";
}

TEST_F(StageSteps, TheFirstFrameClosesEitherOutcomeView) {
    struct Case {
        const char* name;
        void (*open)();
        bool (*live)();
    };
    const Case cases[] = {
        {"clear", [] { ViewClear::ON(0.0f); }, [] { return ViewClear::Get() != nullptr; }},
        {"failed", [] { ViewFailed::ON(0.0f); }, [] { return ViewFailed::Get() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.open();
        Step();
        ASSERT_TRUE(c.live());
        StartStage();
        Step();
        EXPECT_FALSE(c.live());
    }
}

TEST_F(StageSteps, StartingPlaySwitchesTheScreensClosesTheWalletAndStartsEveryHostAndTheRanking) {
    auto* host = arenatest::MakeHost<StartCountingHost>({3, 0, 0});
    auto* countingPlayer = arenatest::MakeHost<ClearCountingPlayer>({-3, 0, 0}, 0.0f, "Player");
    StartStage();
    ASSERT_TRUE(ViewTabToStart::Is());
    ASSERT_TRUE(wallet->ActiveSelf());

    engine::Log::Capture log;
    ASSERT_TRUE(stage->OnStart());
    EXPECT_FALSE(ViewTabToStart::Get()->GameObject()->ActiveSelf()) << "the prompt is put away";
    EXPECT_FALSE(mainScreen->ActiveSelf());
    EXPECT_FALSE(level->GameObject()->ActiveSelf());
    EXPECT_TRUE(playScreen->ActiveSelf());
    EXPECT_FALSE(wallet->ActiveSelf());
    EXPECT_EQ(host->starts, 1);
    EXPECT_EQ(countingPlayer->starts, 1);
    EXPECT_EQ(log.Count("no row template"), 1u) << "the ranking was reset";
}

TEST_F(StageSteps, TheEndStepsPutThePadAwayCloseTheDangerViewAndOnlyAClearTellsThePlayer) {
    auto* player = arenatest::MakeHost<ClearCountingPlayer>({0, 0, 0}, 0.0f, "Player");
    StartStage();
    struct Case {
        const char* name;
        void (StageBehaviourBase::*end)();
        int clears;
    };
    const Case cases[] = {{"failed", &StageBehaviourBase::OnFailed, 0}, {"clear", &StageBehaviourBase::OnClear, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joypad->SetActive(true);
        ViewDanger::ON();
        Step();
        ASSERT_NE(ViewDanger::Get(), nullptr);
        (stage->*c.end)();
        Step();
        EXPECT_FALSE(joypad->ActiveSelf());
        EXPECT_EQ(ViewDanger::Get(), nullptr);
        EXPECT_EQ(player->clears, c.clears);
    }
}

} // namespace
