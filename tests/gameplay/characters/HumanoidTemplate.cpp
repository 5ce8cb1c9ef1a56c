// The shipped humanoid figure: a hit turns it into a ragdoll that falls to the ground and stays in one piece.

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "gameplay/GameplayFixture.h"

namespace {

using namespace gptest;

// Instantiates the humanoid resource above a floor collider, hits it and measures the heights of
// its parts over two seconds of simulated physics. The bounds are heights above the floor and
// distances between parts, so they hold whichever way the figure falls.
class HumanoidTemplate : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        engine::GameObject* floor = engine::GameObject::Create("Ground");
        floor->Transform()->SetPosition({0, -0.5f, 0});
        // One unit high and centred at -0.5, the floor has its top at y 0, the level the heights
        // below are measured from.
        floor->Transform()->SetLocalScale({40, 1, 40});
        floor->AddComponent<engine::physics::BoxCollider>();
        const engine::GameObject* original = engine::Resources::Load<engine::GameObject>("Figures/Humanoid");
        // A fatal failure in SetUp makes the test framework skip the test body, so figure is not
        // used while null.
        ASSERT_NE(original, nullptr);
        figure = engine::Instantiate(original)->GetComponent<CharacterBehaviour>();
        ASSERT_NE(figure, nullptr);
    }
    engine::Transform* Part(const char* path) { return figure->Transform()->Find(path); }
    CharacterBehaviour* figure = nullptr;
};

TEST_F(HumanoidTemplate, StandsOnElevenKinematicBodiesAndFallsWhenHit) {
    ASSERT_EQ(figure->m_bodies.size(), 11u);
    Step(30);
    engine::Transform* hips = Part("Hips");
    engine::Transform* head = Part("Hips/Spine/Head");
    EXPECT_NEAR(hips->Position().y, 0.96f, 0.05f) << "the idle animation keeps it standing";
    ASSERT_TRUE(figure->Hit());
    Step(60);
    EXPECT_LT(hips->Position().y, 0.5f) << "folded within a second";
    Step(60);
    EXPECT_LT(head->Position().y, 0.4f) << "lying on the ground after two seconds";
    EXPECT_GT(head->Position().y, 0.0f) << "on the ground, not through it";
    // The joints hold the figure together.
    EXPECT_LT(engine::Vector3::Distance(head->Position(), hips->Position()), 1.0f);
    EXPECT_LT(engine::Vector3::Distance(Part("Hips/UpperLeg.L/LowerLeg.L")->Position(), hips->Position()), 1.0f);
}

} // namespace
