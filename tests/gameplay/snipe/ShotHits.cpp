// What the shot does to what it strikes: a target is hit and falls, the counter refreshes, and the shot that leaves
// no live target clears the stage one second later; a hit on the "Target" layer without a target still counts.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "gameplay/characters/TargetBehaviourBase.h"
#include "gameplay/GameplayFixture.h"
#include "interface/views/ViewClear.h"

namespace {

using namespace gptest;

class ShotHits : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        TouchTable::Create();
        stage = MakeStage();
        rig = MakeRig({0, 1.5f, 0});
        MakeScope();
        MakeButton();
    }

    void StartAndShoot() {
        Step();
        if (!stage->IsPlay()) stage->OnStart();
        rig.controller->Shoot();
    }

    GenericStageBehaviour* stage = nullptr;
    Rig rig;
};

TEST_F(ShotHits, TheLastTargetsHitClearsTheStageAfterOneSecond) {
    MakeCanvas();
    Figure figure = MakeFigure({0, 0.6f, 10});
    StartAndShoot();
    EXPECT_FALSE(figure.character->isLife);
    EXPECT_TRUE(stage->IsClear());
    EXPECT_FALSE(stage->IsPlay());
    // The clear view waits out its delay in the queue.
    EXPECT_TRUE(ViewClear::Is(true));
    EXPECT_FALSE(ViewClear::Is(false));
    Step(60);
    EXPECT_EQ(ViewClear::Get(), nullptr) << "not before 1 s";
    // The queue counts the delay down in the late step of each frame and runs it in the frame after it ran out.
    Step(2);
    EXPECT_NE(ViewClear::Get(), nullptr) << "the clear view opened just after 1 s";
}

TEST_F(ShotHits, AHitThatLeavesATargetAliveDoesNotClear) {
    Figure near = MakeFigure({0, 0.6f, 10});
    Figure aside = MakeFigure({5, 0, 10});
    StartAndShoot();
    EXPECT_FALSE(near.character->isLife);
    EXPECT_TRUE(aside.character->isLife);
    EXPECT_EQ(TargetBehaviourBase::GetLifes(), 1);
    EXPECT_TRUE(stage->IsPlay());
}

TEST_F(ShotHits, AHitOnTheTargetLayerWithoutATargetStillTestsForTheClear) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetLayer(GameLayers::Target());
    crate->Transform()->SetPosition({0, 1.5f, 8});
    crate->AddComponent<engine::physics::BoxCollider>();
    StartAndShoot();
    // No live target is left, so the stage clears, although nothing was hit.
    EXPECT_TRUE(stage->IsClear());
}

TEST_F(ShotHits, AHitOnAnotherLayerHitsNoTargetAndDoesNotClear) {
    Figure behind = MakeFigure({0, 0.6f, 20});
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(GameLayers::Field());
    wall->Transform()->SetPosition({0, 1.5f, 8});
    wall->AddComponent<engine::physics::BoxCollider>()->SetSize({4, 4, 0.2f});
    StartAndShoot();
    EXPECT_TRUE(behind.character->isLife) << "the wall stops the shot";
    EXPECT_TRUE(stage->IsPlay());
}

TEST_F(ShotHits, AStandingFiguresBodyCollidersAreOffSoTheHitBoxTakesTheShot) {
    Figure figure = MakeFigure({0, 0.6f, 10});
    Step();
    for (engine::physics::Collider* collider : figure.bodyColliders) EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(figure.hitBox->Enabled());
}

} // namespace
