// The base chain caches the own object, transform and interface rectangle. An accessor read before the engine's
// creation step runs the most-derived creation step itself; the root binding of the framework base is taken anew on
// every run of that step.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkFixture.h"
#include "framework/shell/FrameworkBehaviour.h"
#include "framework/shell/RectTransformBehaviour.h"

namespace {

class ChainService : public FrameworkBehaviour {
public:
    int creationSteps = 0;
    void Awake() override {
        ++creationSteps;
        FrameworkBehaviour::Awake();
    }
    ApplicationBehaviour* Application() const { return m_application.Get(); }
};
SCOPESHOT_COMPONENT(ChainService, FrameworkBehaviour) {}

class ChainLabel : public RectTransformBehaviour {
public:
    int creationSteps = 0;
    void Awake() override {
        ++creationSteps;
        RectTransformBehaviour::Awake();
    }
};
SCOPESHOT_COMPONENT(ChainLabel, RectTransformBehaviour) {}

class BehaviourChainCaching : public testsupport::EngineTest {};

TEST_F(BehaviourChainCaching, AnEarlyAccessorBindsTheRootOfThatMomentAndTheEngineStepBindsAgain) {
    engine::GameObject* object = engine::GameObject::Create("Service");
    object->SetActive(false);
    auto* service = object->AddComponent<ChainService>();
    ASSERT_EQ(service->creationSteps, 0);  // inactive: the engine has not created it yet

    EXPECT_EQ(service->Transform(), object->Transform());
    EXPECT_EQ(service->creationSteps, 1);
    EXPECT_EQ(service->Application(), nullptr);  // no root yet

    ApplicationBehaviour* root = fwtest::MakeRoot();
    EXPECT_EQ(service->GameObject(), object);  // cached: no further step
    EXPECT_EQ(service->creationSteps, 1);

    object->SetActive(true);  // the engine's own creation step
    EXPECT_EQ(service->creationSteps, 2);
    EXPECT_EQ(service->Application(), root);
}

TEST_F(BehaviourChainCaching, TheRectangleIsCachedOnlyOnAnInterfaceObject) {
    auto* onRect = engine::GameObject::Create("Label", true)->AddComponent<ChainLabel>();
    ASSERT_NE(onRect->Transform(), nullptr);
    EXPECT_EQ(onRect->Transform(), dynamic_cast<engine::ui::RectTransform*>(onRect->GameObject()->Transform()));
    const int steps = onRect->creationSteps;
    onRect->Transform();
    EXPECT_EQ(onRect->creationSteps, steps);

    // On a plain transform the field stays empty, so every read looks again.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    auto* onPlain = plain->AddComponent<ChainLabel>();
    EXPECT_EQ(onPlain->Transform(), nullptr);
    EXPECT_EQ(onPlain->Transform(), nullptr);
    EXPECT_EQ(onPlain->creationSteps, 2);
    EXPECT_EQ(onPlain->GameObject(), plain);
}

} // namespace
