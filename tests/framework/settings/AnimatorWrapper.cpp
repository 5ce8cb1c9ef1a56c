// The animation wrapper plays states by name (the default state first, then the asked one), never replays the same
// name, reports the end of the played state, and does nothing without a controller.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ControllerAsset.h"
#include "framework/settings/AnimatorBehaviour.h"
#include "support/EngineTest.h"

namespace {

// Drives a figure built from this small controller text through the animation wrapper, and
// compares the name the wrapper recorded with the state the controller runs. MakeFigure puts the
// controller on a child and the wrapper on the root; a first step then starts the default state
// before a test asks for another. The func forms take boxed arguments and lead to the same changes
// as the direct calls. Idle and Walk loop while Aim does not, which is why Aim is used to test the
// end.
constexpr const char* kController = R"({
    "parameters": [{"name": "Death", "type": "Trigger"}, {"name": "Ready", "type": "Bool"},
                   {"name": "Move", "type": "Float"}, {"name": "Step", "type": "Int"}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "loop": true}, {"name": "Walk", "loop": true}, {"name": "Aim"},
               {"name": "Death"}],
    "transitions": [{"from": "Any", "to": "Death", "conditions": [{"parameter": "Death"}]}]
})";

class AnimatorWrapper : public testsupport::EngineTest {
protected:
    // Controllers are handed the raw pointer from this owner, so the fixture keeps the asset alive
    // for the length of the test.
    std::shared_ptr<engine::render::ControllerAsset> asset;
    engine::render::AnimationController* controller = nullptr;
    AnimatorBehaviour* wrapper = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        asset = engine::render::ControllerAsset::FromText(kController, "Figure", error);
        ASSERT_NE(asset, nullptr) << error;
    }
    /// A figure whose controller sits on a child, with the wrapper on the root.
    void MakeFigure(const char* defaultName = "Idle") {
        engine::GameObject* root = engine::GameObject::Create("Figure");
        // An active object would run the wrapper's creation step as soon as it is added, before
        // its default name is set. Keeping the root inactive delays that until the figure is
        // complete.
        root->SetActive(false);
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->Transform()->SetParent(root->Transform());
        controller = body->AddComponent<engine::render::AnimationController>();
        controller->SetController(asset.get());
        wrapper = root->AddComponent<AnimatorBehaviour>();
        wrapper->DefaultAnimationName = defaultName;
        root->SetActive(true);
    }
};

TEST_F(AnimatorWrapper, ItFindsTheControllerBelowAndPlaysTheDefaultAtTheFirstFrame) {
    // Aim is not the controller's own default state, which is Idle, so seeing it run proves that
    // the wrapper's default name was played.
    MakeFigure("Aim");
    EXPECT_EQ(wrapper->Animator(), controller);
    Step();
    EXPECT_EQ(wrapper->m_playing, "Aim");
    EXPECT_TRUE(wrapper->IsName("Aim"));
}

TEST_F(AnimatorWrapper, TheSameNameIsNotPlayedAgainEvenWithAnotherSpeed) {
    MakeFigure();
    Step();
    wrapper->Play("Walk", 2.0f);
    EXPECT_TRUE(wrapper->IsName("Walk"));
    EXPECT_FLOAT_EQ(wrapper->Speed(), 2.0f);
    Step(10);
    const float into = wrapper->GetNormalizeTime();
    // The repeated name is turned away before the speed is applied, so the speed stays at 2 and
    // the state keeps its progress.
    wrapper->Play("Walk", 0.5f);
    EXPECT_FLOAT_EQ(wrapper->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(wrapper->GetNormalizeTime(), into) << "not restarted";
    // This form takes no speed and plays at 1, so the 2 left from Walk does not carry over.
    wrapper->ON("Aim");
    EXPECT_TRUE(wrapper->IsName("Aim"));
    EXPECT_FLOAT_EQ(wrapper->Speed(), 1.0f);
    wrapper->Play("", 3.0f);
    EXPECT_EQ(wrapper->m_playing, "Aim");
}

TEST_F(AnimatorWrapper, TheEndIsReachedAtTheStatesEndOrWhenAnotherStateRuns) {
    MakeFigure();
    Step();
    wrapper->ON("Aim");
    EXPECT_FALSE(wrapper->IsEnd());
    // With frames of 1/60 s, 30 steps are half of the one second Aim lasts; the next 31 bring it
    // to 61, just past the end.
    Step(30);
    EXPECT_FALSE(wrapper->IsEnd());
    Step(31);  // a state without clip lasts one second
    EXPECT_TRUE(wrapper->IsEnd());

    // A name the controller does not know: the wrapper records it, the controller stays, so the end is reported.
    wrapper->ON("Jump");
    EXPECT_EQ(wrapper->m_playing, "Jump");
    EXPECT_TRUE(wrapper->IsEnd());
}

TEST_F(AnimatorWrapper, ParametersAndTheirQueuedForms) {
    MakeFigure();
    Step();
    wrapper->Bool("Ready", true);
    EXPECT_TRUE(wrapper->IsBool("Ready"));
    // The queued form takes the parameter name in w and the flag in l.
    engine::Callback::Bind<&AnimatorBehaviour::funcBool>(wrapper)(engine::Box::Of("Ready"), engine::Box::Of(false));
    EXPECT_FALSE(wrapper->IsBool("Ready"));
    // The box holds an int, and its 0 is not converted to false. The parameter was false just
    // before, so the change to true is visible.
    engine::Callback::Bind<&AnimatorBehaviour::funcBool>(wrapper)(engine::Box::Of("Ready"), engine::Box::Of(0));
    EXPECT_TRUE(wrapper->IsBool("Ready")) << "an l that is no flag means true";

    wrapper->Float("Move", 0.75f);
    EXPECT_FLOAT_EQ(wrapper->Float("Move"), 0.75f);
    wrapper->Int("Step", 3);
    EXPECT_EQ(wrapper->Int("Step"), 3);

    engine::Callback::Bind<&AnimatorBehaviour::funcSetSpeed>(wrapper)(engine::Box::Of(1.5f), nullptr);
    EXPECT_FLOAT_EQ(wrapper->Speed(), 1.5f);
    // An int box is ignored and not converted to 3.0, so the speed set from the float box stays.
    engine::Callback::Bind<&AnimatorBehaviour::funcSetSpeed>(wrapper)(engine::Box::Of(3), nullptr);
    EXPECT_FLOAT_EQ(wrapper->Speed(), 1.5f);
    engine::Callback::Bind<&AnimatorBehaviour::funcPlay>(wrapper)(engine::Box::Of("Walk"), nullptr);
    EXPECT_TRUE(wrapper->IsName("Walk"));

    wrapper->Trigger("Death");
    // A trigger acts through the controller's transition, which needs a frame to be taken, whereas
    // a state asked for by name is reported at once.
    Step();
    EXPECT_TRUE(wrapper->IsName("Death"));
}

TEST_F(AnimatorWrapper, ActivationSwitchesTheControllerAndTheWrapper) {
    MakeFigure();
    wrapper->Inactive();
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(wrapper->Enabled());
    wrapper->Active();
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(wrapper->Enabled());
    // The result tells whether an asset was taken over: null is refused even though a controller
    // is present.
    EXPECT_FALSE(wrapper->Set(nullptr));
    EXPECT_TRUE(wrapper->Set(asset.get()));
}

TEST_F(AnimatorWrapper, WithoutAControllerEverythingIsNeutralButTheNameIsStillRecorded) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AnimatorBehaviour>();
    bare->Play("Walk", 2.0f);
    EXPECT_EQ(bare->m_playing, "Walk");
    bare->Trigger("Death");
    bare->Bool("Ready", true);
    bare->Float("Move", 1.0f);
    bare->Speed(3.0f);
    bare->SetLayerWaeight(1, 0.5f);
    EXPECT_EQ(bare->Animator(), nullptr);
    EXPECT_FALSE(bare->IsBool("Ready"));
    EXPECT_FLOAT_EQ(bare->Float("Move"), 0.0f);
    EXPECT_EQ(bare->Int("Step"), 0);
    // Without a controller the speed reads 0, not the normal 1 and not the 3 just asked for.
    EXPECT_FLOAT_EQ(bare->Speed(), 0.0f);
    // IsName asks the controller and not the recorded name, so it is false although m_playing
    // holds Walk.
    EXPECT_FALSE(bare->IsName("Walk"));
    // An unknown name counts as ended when a controller runs something else; with no controller at
    // all, no end is reported.
    EXPECT_FALSE(bare->IsEnd());
    EXPECT_FALSE(bare->Set(asset.get()));
}

TEST_F(AnimatorWrapper, AControllerOnAnInactiveChildIsFoundLazily) {
    engine::GameObject* root = engine::GameObject::Create("Figure");
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->Transform()->SetParent(root->Transform());
    // Switched off before the wrapper is added, so the search in the creation step passes it by.
    body->SetActive(false);
    auto* hidden = body->AddComponent<engine::render::AnimationController>();
    auto* late = root->AddComponent<AnimatorBehaviour>();
    EXPECT_FALSE(late->m_animator) << "the creation step looks among active objects only";
    // Asking for the animator searches again and includes inactive objects, as the child has not
    // been switched on in between.
    EXPECT_EQ(late->Animator(), hidden);
}

} // namespace
