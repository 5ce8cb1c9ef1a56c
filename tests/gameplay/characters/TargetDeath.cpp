// A hit kills a target at once: its hit box goes off, its body parts become dynamic with their colliders on, it turns
// grey, the registry stops counting it, and its object is destroyed five seconds later.

#include <gtest/gtest.h>

#include "engine/render/AnimationController.h"
#include "engine/render/ControllerAsset.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "gameplay/characters/TargetBehaviourBase.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/hosts/PlayerBehaviour.h"

namespace {

using namespace gptest;

// Builds small figures in code, hits them and checks the state straight after the hit and again
// after some frames. Hit acts at once on the colliders, bodies and colours, while the fall and the
// removal of the object need Step. The registry in TargetBehaviourBase is shared by all targets in
// a test, so the counts cover each figure made there. Figures made with false as second argument
// get their character from the test itself.
class TargetDeath : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
    }
};

TEST_F(TargetDeath, AHitTurnsTheFigureIntoARagdollAndDestroysItFiveSecondsLater) {
    Figure figure = MakeFigure({0, 0, 5});
    Step();
    // The bodies must start kinematic, or the checks after the hit would prove nothing.
    for (auto* body : figure.bodies) ASSERT_TRUE(body->IsKinematic());

    ASSERT_TRUE(figure.character->Hit());
    EXPECT_FALSE(figure.hitBox->Enabled());
    for (auto* body : figure.bodies) EXPECT_FALSE(body->IsKinematic());
    for (auto* collider : figure.bodyColliders) EXPECT_TRUE(collider->Enabled());
    for (auto* renderer : figure.renderers)
        EXPECT_EQ(renderer->Materials().front()->Color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

    // The reference turns false once the object is destroyed. The raw pointers in figure cannot
    // show that and must not be used after the five seconds.
    const engine::Ref<engine::GameObject> object = figure.character->GameObject();
    const float hipsBefore = figure.bodies.front()->Transform()->Position().y;
    Step(60);
    EXPECT_LT(figure.bodies.front()->Transform()->Position().y, hipsBefore) << "the ragdoll falls";
    Step(239);  // 4.98 s
    EXPECT_TRUE(object) << "still there before 5 s";
    // 60 + 239 + 3 frames make 302, or 5.03 s at 60 frames a second, just past the limit.
    Step(3);
    EXPECT_FALSE(object) << "destroyed after 5 s";
    EXPECT_TRUE(TargetBehaviourBase::GetTargets().empty());
}

TEST_F(TargetDeath, AFigureShotOnAMovingCarrierFallsWhereItWasHit) {
    Figure figure = MakeFigure({0, 0, 5});
    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    // The figure rides on the carrier until the hit, which takes it off its parent. Otherwise the
    // 30 moves of 0.2 would drag it 6 units along.
    figure.character->Transform()->SetParent(carrier->Transform(), true);
    Step();
    ASSERT_TRUE(figure.character->Hit());
    const engine::Vector3 hips = figure.bodies.front()->Transform()->Position();
    for (int i = 0; i < 30; ++i) {
        carrier->Transform()->SetPosition(carrier->Transform()->Position() + engine::Vector3(0.2f, 0, 0));
        Step();
    }
    EXPECT_EQ(figure.character->Transform()->Parent(), nullptr);
    EXPECT_LT(std::abs(figure.bodies.front()->Transform()->Position().x - hips.x), 1.0f)
        << "the carrier went 6 units on; the ragdoll stays where it fell";
}

TEST_F(TargetDeath, ADeadOrInactiveTargetIsNotHitAgain) {
    Figure dead = MakeFigure({0, 0, 5});
    Figure away = MakeFigure({3, 0, 5});
    Step();
    ASSERT_TRUE(dead.character->Hit());
    EXPECT_FALSE(dead.character->Hit());
    away.character->GameObject()->SetActive(false);
    // An inactive target refuses the hit and keeps isLife, so it can still be hit once it is
    // active again.
    EXPECT_FALSE(away.character->Hit());
    EXPECT_TRUE(away.character->isLife);
}

TEST_F(TargetDeath, TheLiveCountSkipsDeadTargetsNoLifeValuesAndThePlayer) {
    Figure a = MakeFigure({0, 0, 5});
    Figure b = MakeFigure({2, 0, 5});
    Figure noLife = MakeFigure({4, 0, 5});
    // With no life left the figure is not counted, which gives 2 out of 3, yet it stays registered
    // and can still be killed.
    noLife.character->nLife = 0;
    Step();
    EXPECT_EQ(TargetBehaviourBase::GetLifes(), 2);
    EXPECT_TRUE(noLife.character->Hit()) << "a hit kills whatever life value it holds";
    a.character->Hit();
    EXPECT_EQ(TargetBehaviourBase::GetLifes(), 1);
    EXPECT_EQ(TargetBehaviourBase::GetTargets().size(), 3u) << "dying targets stay registered";

    // The player never counts.
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->AddComponent<PlayerBehaviour>();
    // With the last counted target dead the result is 0 although a player exists. Were the player
    // counted, it would be 1.
    b.character->Hit();
    Step();
    EXPECT_EQ(TargetBehaviourBase::GetLifes(), 0);
}

TEST_F(TargetDeath, WithoutAnAnimatorOnlyTheAnimationStepsAreSkipped) {
    Figure figure = MakeFigure({0, 0, 5});
    ASSERT_EQ(figure.character->Animator(), nullptr);
    figure.character->Hit();
    for (auto* body : figure.bodies) EXPECT_FALSE(body->IsKinematic());
    for (auto* collider : figure.bodyColliders) EXPECT_TRUE(collider->Enabled());
}

TEST_F(TargetDeath, ABareAnimationControllerGetsAWrapperAndTheHitStopsIt) {
    // The figure comes without its character, because the animation controller has to be on the
    // root before the character is added and looks for it.
    Figure figure = MakeFigure({0, 0, 5}, false);
    engine::GameObject* root = figure.hitBox->GameObject()->Transform()->Parent()->GameObject();
    auto* controller = root->AddComponent<engine::render::AnimationController>();
    auto* character = root->AddComponent<CharacterBehaviour>();
    ASSERT_NE(character->Animator(), nullptr);
    EXPECT_EQ(character->Animator()->GameObject(), root);
    EXPECT_EQ(root->GetComponents<AnimatorBehaviour>().size(), 1u) << "the initialisation ran once";
    Step();
    character->Hit();
    EXPECT_FALSE(controller->Enabled());
}

TEST_F(TargetDeath, GreyReachesOnlyTheRenderersActiveAtDeath) {
    Figure figure = MakeFigure({0, 0, 5});
    // A renderer switched off before the hit keeps its colour, as only those active at that moment
    // are turned grey.
    figure.renderers.back()->GameObject()->SetActive(false);
    Step();
    figure.character->Hit();
    EXPECT_EQ(figure.renderers.front()->Materials().front()->Color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_NE(figure.renderers.back()->SharedMaterials().front()->Color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(TargetDeath, ATargetWithinHalfAUnitOfAnotherPlaysTheDeathAnimationWithoutDying) {
    auto* asset = engine::Resources::Load<engine::render::ControllerAsset>("Animators/Humanoid");
    ASSERT_NE(asset, nullptr);
    // Adds the controller with its asset first and the character last, so that the character finds
    // an animation to drive.
    auto withAnimation = [asset](const engine::Vector3& at) {
        Figure figure = MakeFigure(at, false);
        engine::GameObject* root = figure.hitBox->GameObject()->Transform()->Parent()->GameObject();
        auto* controller = root->AddComponent<engine::render::AnimationController>();
        controller->SetController(asset);
        root->AddComponent<CharacterBehaviour>();
        return controller;
    };
    auto* close = withAnimation({0, 0, 5});
    auto* apart = withAnimation({3, 0, 5});
    // This third figure is 0.5 from close and 2.5 from apart, so only close is within reach. It
    // has no animation itself and serves as the neighbour.
    MakeFigure({0.5f, 0, 5});  // exactly half a unit away counts
    Step(10);
    EXPECT_TRUE(close->CurrentState().IsName("Death"));
    EXPECT_TRUE(apart->CurrentState().IsName("Idle"));
    EXPECT_EQ(TargetBehaviourBase::GetLifes(), 3) << "the animation kills nobody";
}

} // namespace
