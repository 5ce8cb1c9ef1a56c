// The run stage's end, played through physics: the runner carries the player's figure forward on its own until a
// body part enters the finish line's trigger, which clears the stage; the clear view follows two seconds later.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/input/TouchTable.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/controllers/RunPlayerControllerBase.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"
#include "gameplay/stage/FinishBehaviour.h"
#include "interface/views/ViewClear.h"

namespace {

using namespace gptest;

class RunToTheFinish : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        ScreenScale::fOverride = 1.0f;
        MakeRoot();
        MakeCanvas();
        TouchTable::Create();
        stage = MakeStage();

        // The lane.
        engine::GameObject* floor = engine::GameObject::Create("Lane");
        floor->Transform()->SetPosition({0, -0.5f, 5});
        floor->AddComponent<engine::physics::BoxCollider>()->SetSize({6, 1, 20});

        // The finish line 3 units ahead: a trigger on the finish layer with its marker.
        finish = engine::GameObject::Create("Finish");
        finish->SetLayer(engine::Layers::NameToLayer("Finish"));
        finish->Transform()->SetPosition({0, 0, 3});
        auto* line = finish->AddComponent<engine::physics::BoxCollider>();
        line->SetSize({6, 3, 1});
        line->SetCenter({0, 1.5f, 0});
        line->SetIsTrigger(true);
        finish->AddComponent<FinishBehaviour>();

        // The runner with the player's figure on it: one body part with its box and body.
        engine::GameObject* runnerObject = engine::GameObject::Create("Runner");
        runnerObject->SetActive(false);
        runnerObject->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
        engine::GameObject* player = Child(runnerObject, "Player");
        engine::GameObject* hips = Child(player, "Hips");
        hips->Transform()->SetLocalPosition({0, 1, 0});
        hips->AddComponent<engine::physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.3f});
        hips->AddComponent<engine::physics::RigidBody>()->SetIsKinematic(true);
        hips->AddComponent<JointBehaviour>();
        player->AddComponent<PlayerBehaviour>();
        runner = runnerObject->AddComponent<RunPlayerControllerBase>();
        runner->fSpeed = 4.0f;
        runnerObject->SetActive(true);
        Step();
    }
    GenericStageBehaviour* stage = nullptr;
    engine::GameObject* finish = nullptr;
    RunPlayerControllerBase* runner = nullptr;
};

TEST_F(RunToTheFinish, APartCrossingTheLineClearsTheStageAndTheViewFollowsTwoSecondsLater) {
    ASSERT_EQ(FinishBehaviour::Get(), finish->GetComponent<FinishBehaviour>());
    Step(30);
    EXPECT_FALSE(stage->IsComplete()) << "the runner waits for play";
    EXPECT_FLOAT_EQ(runner->Transform()->Position().z, 0.0f);

    stage->OnStart();
    int frames = 0;
    while (!stage->IsComplete() && frames < 120) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(stage->IsClear()) << "after " << frames << " frames at z " << runner->Transform()->Position().z;
    // The part's front reaches the line's near face (z 2.5) at about z 2.35 of the runner.
    EXPECT_GT(runner->Transform()->Position().z, 2.0f);
    EXPECT_LT(runner->Transform()->Position().z, 2.8f);

    Step(110);  // 1.83 s
    EXPECT_EQ(ViewClear::Get(), nullptr);
    Step(15);
    EXPECT_NE(ViewClear::Get(), nullptr);
}

} // namespace
