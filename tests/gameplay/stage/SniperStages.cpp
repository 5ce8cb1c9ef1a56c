// Every shipped sniper stage holds what the sniper mode needs, and every one of its targets can be shot: turning the
// rig onto a target and firing hits that target (no cover hides one completely), and the last shot clears.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Scenes.h"
#include "gameplay/characters/TargetBehaviourBase.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/snipe/BoundaryBehaviour.h"

namespace {

using namespace gptest;

class SniperStages : public GameplayTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine::Scenes::ReadBuildList(std::string(SCOPESHOT_SOURCE_DIR) + "/content", error)) << error;
        MakeRoot();
        TouchTable::Create();
        engine::Scenes::LoadAsync(GetParam());
        Step(3);
    }

    std::vector<CharacterBehaviour*> Targets() {
        std::vector<CharacterBehaviour*> out;
        for (const auto& entry : TargetBehaviourBase::GetTargets())
            if (auto* character = dynamic_cast<CharacterBehaviour*>(entry.Get())) out.push_back(character);
        return out;
    }
};

TEST_P(SniperStages, HoldTheStageTheRigTheOverlayTheButtonAndOneToFiveTargets) {
    EXPECT_NE(StageBehaviour::Get(), nullptr);
    EXPECT_NE(SnipeController::Get(), nullptr);
    EXPECT_NE(GameCamera::Get(), nullptr);
    EXPECT_NE(ScopeShootingAction::Get(), nullptr);
    EXPECT_NE(BoundaryBehaviour::Get(), nullptr);
    EXPECT_NE(ButtonShoot::Get(), nullptr);
    ASSERT_NE(SniperScopeBehaviour::Get(), nullptr);
    EXPECT_FALSE(SniperScopeBehaviour::Get()->Is()) << "the overlay starts closed";
    EXPECT_EQ(engine::FindGameObjectsWithTag("MainCamera").size(), 1u);
    EXPECT_FLOAT_EQ(GameCamera::Get()->Camera()->FieldOfView(), 60.0f);
    EXPECT_EQ(SnipeController::Get()->vZoomRange, engine::Vector2(30.0f, 60.0f));
    EXPECT_EQ(ScopeShootingAction::Get()->Transform()->Parent(), SnipeController::Get()->Transform())
        << "the recoil sits on a child of the dragged rig";
    const auto targets = Targets();
    EXPECT_GE(targets.size(), 1u);
    EXPECT_LE(targets.size(), 5u);
    for (CharacterBehaviour* target : targets) EXPECT_EQ(target->m_bodies.size(), 11u);
    // The rig looks inside its boundary at the start.
    EXPECT_TRUE(BoundaryBehaviour::Get()->Is(Centre()));
}

TEST_P(SniperStages, EveryTargetCanBeShotAndTheLastShotClears) {
    StageBehaviour* stage = StageBehaviour::Get();
    stage->OnStart();
    SnipeController* rig = SnipeController::Get();
    const engine::Vector3 eye = GameCamera::Get()->GetRawCameraPosition();
    for (CharacterBehaviour* target : Targets()) {
        SCOPED_TRACE(target->GameObject()->Name());
        // Aim at the chest, as a player would.
        const engine::Vector3 chest = target->GetPosition() + engine::Vector3(0, 1.3f, 0);
        rig->Transform()->SetRotation(engine::Quaternion::LookRotation(chest - eye));
        EXPECT_TRUE(BoundaryBehaviour::Get()->Is(Centre())) << "a drag can reach it";
        rig->Shoot();
        EXPECT_FALSE(target->isLife) << "cover hides it from the rig";
        Step(25);  // the recoil and the reset run out
    }
    EXPECT_TRUE(stage->IsClear());
}

INSTANTIATE_TEST_SUITE_P(Shipped, SniperStages,
                         testing::Values("Stage01_Snipe", "Stage03_Challenge", "Stage07_Snipe", "Stage08_Snipe",
                                         "Stage09_Snipe"));

} // namespace
