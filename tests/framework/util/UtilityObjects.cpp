// Copies of templates by template and by path, activation that takes a pending EnableBehaviour off first, and the
// queued-callback forms of activation and destruction, which act only on arguments of the exact kind they expect.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "framework/FrameworkFixture.h"
#include "framework/lifetime/EnableBehaviour.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/util/Utility.h"

namespace {

// Drives the Utility object helpers against a running engine. SetUp writes one template file into
// a temporary folder and points the resource root at it, and the copy tests load, place and
// measure copies of that template. The activation, callback and layer tests build their objects in
// code instead, call a helper, and read the active flag, layer or components back. Where an effect
// is deferred, as with destruction or a queued callback, the test must step frames before checking
// it.
class UtilityObjects : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        // The position (1, 2, 3) and the child Glow are what the copy test measures against, so
        // changing them here changes the numbers expected there.
        dir.Write("content/templates/Effects/Spark.json",
                  R"({"name": "Spark", "transform": {"position": [1, 2, 3]}, "children": [{"name": "Glow"}]})");
        // With this root, the path "Effects/Spark" stands for
        // content/templates/Effects/Spark.json: callers give neither the folder prefix nor the
        // extension.
        engine::Resources::SetRoot(dir.Str());
    }
};

TEST_F(UtilityObjects, CopiesByPathKeepTheTemplatesPlacementRelativeToTheParent) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent stands away from the origin so that a placement relative to it and a world
    // placement give different x values.
    parent->Transform()->SetPosition({10, 0, 0});

    engine::Transform* top = Utility::Instantiate(std::string("Effects/Spark"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Parent(), nullptr);
    EXPECT_EQ(top->GameObject()->Name(), "Spark(Clone)");
    EXPECT_FLOAT_EQ(top->Position().y, 2.0f);

    engine::Transform* under = Utility::Instantiate(parent->Transform(), std::string("Effects/Spark"));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->Parent(), parent->Transform());
    // The template's x of 1 is kept as a local offset: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(under->Position().x, 11.0f);
    EXPECT_NE(under->Find("Glow"), nullptr);

    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    // A position given by the caller replaces the template's own, so y is 5 and not 2.
    engine::Transform* placed = Utility::Instantiate(engine::Vector3(0, 5, 0), turned, std::string("Effects/Spark"));
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->Position().y, 5.0f);
    // Angles are compared with a tolerance because turning degrees into a quaternion and back
    // rounds.
    EXPECT_NEAR(placed->EulerAngles().y, 90.0f, 1e-3f);

    const engine::GameObject* tmpl = engine::Resources::Load<engine::GameObject>("Effects/Spark");
    // This form takes a loaded template and a rotation in degrees instead of a path and a
    // quaternion.
    engine::Transform* euler = Utility::Instantiate(parent->Transform(), tmpl, engine::Vector3(0, 0, 0),
                                                    engine::Vector3(0, 45, 0));
    ASSERT_NE(euler, nullptr);
    EXPECT_NEAR(euler->EulerAngles().y, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(euler->Position().x, 0.0f);  // world position, whatever the parent
}

TEST_F(UtilityObjects, MissingTemplatesGiveNone) {
    engine::Log::Capture log;
    EXPECT_EQ(Utility::Instantiate(std::string("")), nullptr);
    EXPECT_EQ(Utility::Instantiate(std::string("No/Such")), nullptr);
    EXPECT_EQ(Utility::Instantiate(engine::Vector3(), std::string("No/Such")), nullptr);
    // The cast gives the null pointer a type and so selects the overload that takes a template
    // rather than a path.
    EXPECT_EQ(Utility::Instantiate(static_cast<const engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Utility::Instantiate(nullptr, static_cast<const engine::GameObject*>(nullptr), engine::Vector3(),
                                   engine::Quaternion::Identity()),
              nullptr);
}

TEST_F(UtilityObjects, ActivationTakesAPendingEnableBehaviourOffFirst) {
    // Hidden on its first frame by its EnableBehaviour, unless activated before then.
    for (const bool activateFirst : {false, true}) {
        SCOPED_TRACE(activateFirst);
        engine::GameObject* object = engine::GameObject::Create("Shown");
        auto* pending = object->AddComponent<EnableBehaviour>();
        // Left alone, the behaviour copies its Enabled field, here false, to the object's active
        // state at its first update.
        pending->OnStart = EnableTiming::UPDATE;
        pending->Enabled = false;
        if (activateFirst) {
            Utility::Activate(object);
            EXPECT_TRUE(pending->Enabled);
            // The qualified name is needed because the behaviour's Enabled field hides the
            // inherited method of the same name. The field says what the object should become, the
            // method whether the component itself still runs; Activate sets the first and switches
            // off the second.
            EXPECT_FALSE(pending->engine::Component::Enabled());
        }
        Step(2);
        // Without activation the behaviour has hidden the object; with it the object stays shown.
        EXPECT_EQ(object->ActiveSelf(), activateFirst);
        EXPECT_EQ(object->GetComponent<EnableBehaviour>(), nullptr);  // gone either way
    }
}

TEST_F(UtilityObjects, ActivatingAnInactiveObjectWhoseEnableBehaviourWouldHideItAtCreation) {
    engine::GameObject* object = engine::GameObject::Create("Later");
    // The object is made inactive before the component is added, so the AWAKE timing can be set
    // before the object next becomes active.
    object->SetActive(false);
    auto* pending = object->AddComponent<EnableBehaviour>();
    pending->OnStart = EnableTiming::AWAKE;
    Utility::Activate(object);
    EXPECT_TRUE(object->ActiveSelf());
    // The state is checked again after a frame, so a behaviour that hid the object late would be
    // noticed too.
    Step();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<EnableBehaviour>(), nullptr);
}

TEST_F(UtilityObjects, TheCallbackFormsActOnlyOnArgumentsOfTheKindTheyExpect) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    engine::GameObject* viaTransform = engine::GameObject::Create("ViaTransform");
    engine::GameObject* viaRect = engine::GameObject::Create("ViaRect", true);
    // All three start inactive, so an active flag further down can come only from a callback.
    for (engine::GameObject* g : {object, viaTransform, viaRect}) g->SetActive(false);

    Utility::ActivateCallback(engine::Box::Of(object), nullptr);
    Utility::ActivateCallback(engine::Box::Of(viaTransform->Transform()), nullptr);
    Utility::ActivateCallback(engine::Box::Of(viaRect->Transform()), nullptr);  // a rectangle is not a plain transform
    Utility::ActivateCallback(engine::Box::Of(1), nullptr);
    Utility::ActivateCallback(nullptr, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(viaTransform->ActiveSelf());
    EXPECT_FALSE(viaRect->ActiveSelf());

    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls, "Holder");
    // Capturing starts before the destroy calls, so the refusal to remove a transform is counted
    // below.
    engine::Log::Capture log;
    Utility::DestroyCallback(engine::Box::Of(probe), nullptr);  // a component goes alone
    Utility::DestroyCallback(engine::Box::Of(object->Transform()), nullptr);  // cannot go: logged
    Utility::DestroyCallback(engine::Box::Of(viaTransform), nullptr);
    Utility::DestroyCallback(engine::Box::Of(std::string("Target")), nullptr);
    Utility::DestroyCallback(nullptr, nullptr);
    // The references are taken before the step because destruction waits for the frame: the probe
    // can still be read here, while afterwards a raw pointer could dangle. A reference to a
    // destroyed object tests false.
    const engine::Ref<engine::GameObject> holder = probe->GameObject();
    const engine::Ref<engine::GameObject> target = object;
    const engine::Ref<engine::GameObject> destroyed = viaTransform;
    Step();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetComponent<fwtest::CallProbe>(), nullptr);
    // The target outlives two attempts: its transform cannot be removed, and the boxed text
    // "Target" is not looked up as an object name.
    EXPECT_TRUE(target);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(log.Count("cannot be removed"), 1u);
}

TEST_F(UtilityObjects, ActivationAsAQueuedCallback) {
    fwtest::MakeRoot();
    engine::GameObject* object = engine::GameObject::Create("Delayed");
    object->SetActive(false);
    // With these arguments the call runs in the second step, so the object is still inactive after
    // the first.
    MessageDispatcher::Post(engine::Callback::Static<&Utility::ActivateCallback>(), engine::Box::Of(object), nullptr,
                            0.0f, 1);
    Step();
    EXPECT_FALSE(object->ActiveSelf());
    Step();
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(UtilityObjects, ActiveStateAndLayers) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild");
    child->Transform()->SetParent(parent->Transform());
    grandchild->Transform()->SetParent(child->Transform());
    // Only the parent's own flag goes off. The child keeps its flag while being inactive in the
    // hierarchy, which is the difference the IsActive checks rely on.
    parent->SetActive(false);

    EXPECT_FALSE(Utility::IsActive(nullptr, true));
    EXPECT_TRUE(Utility::IsActive(child, false));
    EXPECT_TRUE(Utility::IsActive(child, true));  // deliberate: its own flag decides
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(Utility::IsActive(parent, true));

    Utility::Deactivate(child);
    EXPECT_FALSE(child->ActiveSelf());
    Utility::Deactivate(static_cast<engine::GameObject*>(nullptr));
    // The transform form sets the child's own flag even though its parent is still inactive.
    Utility::Activate(child->Transform());
    EXPECT_TRUE(child->ActiveSelf());

    Utility::SetLayerRecursive(parent->Transform(), 7, false);
    EXPECT_EQ(parent->Layer(), 7);
    // Without recursion the child keeps layer 0; the recursive call below reaches two levels down.
    EXPECT_EQ(child->Layer(), 0);
    Utility::SetLayerRecursive(parent->Transform(), 9, true);
    EXPECT_EQ(grandchild->Layer(), 9);
}

} // namespace
