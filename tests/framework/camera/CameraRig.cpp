// The camera rig: what it finds at creation, what it adds on demand and where, the main-camera registration, rays and
// screen/world positions, and its change notices.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraLocator.h"
#include "framework/camera/CameraSizeBehaviour.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/camera/ZoomBehaviour.h"
#include "framework/motion/TranslateBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/util/Utility.h"
#include "framework/visual/VibrateBehaviour.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"
#include "support/EngineTest.h"

namespace {

// Compares each component on its own, so a failure names the axis. A tolerance of 0 asks for exact
// equality.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraRig : public testsupport::EngineTest {
protected:
    /// A rig object with a camera child ("Eye") at `eyeOffset`, tagged `tag`; the rig component is added last.
    CameraBehaviour* MakeRig(const char* tag = "MainCamera", engine::Vector3 eyeOffset = {0, 0, 0}) {
        rig = engine::GameObject::Create("Rig");
        eye = engine::GameObject::Create("Eye");
        eye->Transform()->SetParent(rig->Transform(), false);
        eye->Transform()->SetLocalPosition(eyeOffset);
        eye->SetTag(tag);
        camera = eye->AddComponent<engine::render::Camera>();
        // The camera must exist before the rig component is added, because on an active object the
        // rig looks for its camera right then.
        return rig->AddComponent<CameraBehaviour>();
    }
    // These point to the parts of the rig built last. A test that calls MakeRig several times has
    // to keep the earlier rigs itself.
    engine::GameObject* rig = nullptr;
    engine::GameObject* eye = nullptr;
    engine::render::Camera* camera = nullptr;
};

TEST_F(CameraRig, FindsItsCameraAndTheMotionComponentsBelowIt) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    // This rig is built outside the inactive holder and moved below it afterwards, while LateRig
    // is already below the holder when it gets its rig component. Both ways must lead to the
    // components that exist.
    MakeRig();
    rig->Transform()->SetParent(holder->Transform());
    auto* translate = eye->AddComponent<TranslateBehaviour>();
    auto* shake = eye->AddComponent<VibrateBehaviour>();
    auto* zoom = rig->AddComponent<ZoomBehaviour>();
    auto* fieldOfView = eye->AddComponent<FieldOfViewBehaviour>();
    auto* late = engine::GameObject::Create("LateRig");
    late->Transform()->SetParent(holder->Transform());
    engine::GameObject* lateEye = engine::GameObject::Create("LateEye");
    lateEye->Transform()->SetParent(late->Transform());
    lateEye->AddComponent<engine::render::Camera>();
    lateEye->AddComponent<VibrateBehaviour>();
    auto* lateRig = late->AddComponent<CameraBehaviour>();
    holder->SetActive(true);

    // The rig added before its components exist finds them when its creation step runs at activation.
    auto* found = rig->GetComponent<CameraBehaviour>();
    EXPECT_EQ(found->Camera(), camera);
    EXPECT_EQ(found->GetRawCameraTransform(), eye->Transform());
    EXPECT_EQ(found->GetRawCameraObject(), eye);
    EXPECT_EQ(found->Translate(), translate);
    EXPECT_EQ(found->Vibrate(), shake);
    EXPECT_EQ(found->Zoom(), zoom);
    EXPECT_EQ(found->FieldOfView(), fieldOfView);
    EXPECT_EQ(lateRig->Vibrate(), lateEye->GetComponent<VibrateBehaviour>());
    // A missing Translate would be added to the rig object, so none there and one on the eye means
    // that the getter used the existing one.
    EXPECT_EQ(rig->GetComponents<TranslateBehaviour>().size(), 0u);  // nothing was added
    EXPECT_EQ(eye->GetComponents<TranslateBehaviour>().size(), 1u);
}

TEST_F(CameraRig, MissingComponentsAreAddedOnDemandWhereEachBelongs) {
    CameraBehaviour* rigBehaviour = MakeRig();
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Returning the base type
        // lets one loop check components of different classes.
        engine::Component* (*get)(CameraBehaviour*);
        // Tells which object receives the new component. Shake and size act on the camera itself
        // and go on the eye, the others go on the rig.
        bool onCamera;
    };
    const Case cases[] = {
        {"Translate", [](CameraBehaviour* r) -> engine::Component* { return r->Translate(); }, false},
        {"FieldOfView", [](CameraBehaviour* r) -> engine::Component* { return r->FieldOfView(); }, false},
        {"Zoom", [](CameraBehaviour* r) -> engine::Component* { return r->Zoom(); }, false},
        {"Tracking", [](CameraBehaviour* r) -> engine::Component* { return r->Tracking(true); }, false},
        {"Vibrate", [](CameraBehaviour* r) -> engine::Component* { return r->Vibrate(); }, true},
        {"Size", [](CameraBehaviour* r) -> engine::Component* { return r->Size(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Component* added = c.get(rigBehaviour);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->GameObject(), c.onCamera ? eye : rig);
        EXPECT_EQ(c.get(rigBehaviour), added);  // cached

        // A destroyed one is replaced by a new one on the next request.
        engine::Destroy(added);
        // Destruction takes effect as the frame runs. After it, the rig must notice that its
        // cached component is gone and not hand out the dead pointer.
        Step(1);
        engine::Component* again = c.get(rigBehaviour);
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, added);
        EXPECT_EQ(again->GameObject(), c.onCamera ? eye : rig);
    }
}

TEST_F(CameraRig, TrackingIsLookedUpOnTheRigsOwnObjectOnlyAndAddedOnlyWhenAsked) {
    CameraBehaviour* rigBehaviour = MakeRig();
    eye->AddComponent<TrackingBehaviour>();  // below the rig: not its tracking component
    // False means look only: the answer is null and nothing is added, which the next check
    // confirms on the rig object.
    EXPECT_EQ(rigBehaviour->Tracking(false), nullptr);
    EXPECT_EQ(rig->GetComponent<TrackingBehaviour>(), nullptr);
    auto* own = rig->AddComponent<TrackingBehaviour>();
    // The null answer before is not remembered, so a component added later is found.
    EXPECT_EQ(rigBehaviour->Tracking(false), own);
}

TEST_F(CameraRig, TheLastRigWithAMainCameraBecomesThePlayRootsMainCamera) {
    EXPECT_EQ(CameraLocator::Main(), nullptr);
    // Registration happens when a rig is created. Without a play root there is nothing to register
    // with, and this rig is not picked up later when the root appears.
    MakeRig();  // before the play root exists: no registration
    EXPECT_EQ(CameraLocator::Main(), nullptr);
    engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    CameraBehaviour* first = MakeRig();
    EXPECT_EQ(CameraLocator::Main(), first);
    CameraBehaviour* second = MakeRig();
    EXPECT_EQ(CameraLocator::Main(), second);
    // A rig whose camera lacks the MainCamera tag leaves the registration alone, although it is
    // the newest.
    MakeRig("Untagged");
    EXPECT_EQ(CameraLocator::Main(), second);
    // The coordinate helpers go through it.
    rig = second->GameObject();
    second->Transform()->SetPosition(engine::Vector3(0, 0, -10));
    const engine::Vector3 world(1, 2, 3);
    const engine::Vector2 screen = Utility::WorldToScreen(world);
    // The camera is taken from the second rig, since the fixture's own pointer now belongs to the
    // untagged one.
    const engine::Vector3 direct = second->Camera()->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, direct.x, 1e-3f);
    EXPECT_NEAR(screen.y, direct.y, 1e-3f);
}

TEST_F(CameraRig, RaysAndScreenPointsRoundTrip) {
    CameraBehaviour* rigBehaviour = MakeRig("MainCamera", engine::Vector3(0, 1, 0));
    // The rig stands at z = -20 and looks roughly along +z, so the three points lie in front of
    // the camera. A point behind it would have no pixel to send a ray through.
    rig->Transform()->SetPosition(engine::Vector3(3, 0, -20));
    rig->Transform()->SetRotation(engine::Quaternion::Euler(10, -15, 0));
    const engine::Vector3 points[] = {{0, 0, 0}, {5, 4, 10}, {-2, 1, 30}};
    for (const engine::Vector3& p : points) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(p);
        const engine::Ray ray = rigBehaviour->GetRay(screen.x, screen.y);
        // The ray through the point's pixel passes through the point.
        const engine::Vector3 toPoint = p - ray.origin;
        // The dot product is the distance along the ray at which it comes closest to the point,
        // which holds for a direction of length 1. If the ray passes through the point, that
        // closest position is the point itself.
        const engine::Vector3 closest = ray.GetPoint(engine::Vector3::Dot(toPoint, ray.direction));
        EXPECT_LT(engine::Vector3::Distance(closest, p), 1e-2f);
        // The whole screen vector is passed on, because its z carries the depth. A pixel alone
        // would fix only a ray and not a position on it.
        ExpectNear(Utility::ScreenToWorld(rigBehaviour, screen), p, 1e-2f);
        const engine::Vector2 back = Utility::WorldToScreen(rigBehaviour, p);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
    }
    camera->SetNearClip(0.5f);
    camera->SetFarClip(300.0f);
    // The range between the clip planes, 300 - 0.5, and not the far plane alone.
    EXPECT_FLOAT_EQ(rigBehaviour->Distance(), 299.5f);
    ExpectNear(rigBehaviour->GetPosition(), engine::Vector3(3, 0, -20), 1e-5f);
    // The rig and its camera are different places here: the eye sits one unit above the rig along
    // the rig's tilted up axis.
    ExpectNear(rigBehaviour->GetRawCameraPosition(), eye->Transform()->Position(), 1e-5f);
    CameraBehaviour::Ray(engine::Vector2(1, 1));  // offered, does nothing
}

TEST_F(CameraRig, ARigWithoutCameraLogsOnceAndAnswersNeutralValues) {
    engine::GameObject* bare = engine::GameObject::Create("BareRig");
    // Opened before the component is added, so that a line logged at its creation counts too. The
    // getters called afterwards must not repeat it.
    engine::Log::Capture log;
    auto* rigBehaviour = bare->AddComponent<CameraBehaviour>();
    EXPECT_EQ(rigBehaviour->Camera(), nullptr);
    const engine::Ray ray = rigBehaviour->GetRay(10, 10);
    EXPECT_EQ(ray.origin, engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(rigBehaviour->Distance(), 0.0f);
    // Size and Vibrate belong on the camera object, so without a camera there is nowhere to add
    // them and the answer is null. Callers have to check for it.
    EXPECT_EQ(rigBehaviour->Size(), nullptr);
    EXPECT_EQ(rigBehaviour->Vibrate(), nullptr);
    EXPECT_EQ(rigBehaviour->GetRawCameraPosition(), engine::Vector3::Zero());
    EXPECT_EQ(log.Count("rig without camera"), 1u);
    EXPECT_NE(rigBehaviour->Translate(), nullptr);  // what needs no camera still works
}

TEST_F(CameraRig, IsActionFollowsTheRigsPositionTween) {
    CameraBehaviour* rigBehaviour = MakeRig();
    EXPECT_FALSE(rigBehaviour->IsAction());
    rigBehaviour->Translate()->ON(engine::Vector3(0, 0, 5), 0.24f, -1.0f);
    EXPECT_TRUE(rigBehaviour->IsAction());
    // 0.24 s is 14.4 frames at 60 per second, so 16 frames are enough to finish.
    Step(16);
    EXPECT_FALSE(rigBehaviour->IsAction());
    // Tolerance 0: the position tween ends exactly on its target, so code that waits for IsAction
    // to turn false can rely on the final position.
    ExpectNear(rigBehaviour->GetPosition(), engine::Vector3(0, 0, 5), 0.0f);
}

TEST_F(CameraRig, ChangeNoticesFollowTheRigsTransformAndTheFieldOfView) {
    // The eye's offset of 2 makes the rig's position differ from the saved camera position. That
    // difference is what triggers the first notice.
    CameraBehaviour* rigBehaviour = MakeRig("MainCamera", engine::Vector3(0, 2, 0));
    std::vector<CameraBehaviour*> notices;
    rigBehaviour->onChange.Add([&](CameraBehaviour* changed) { notices.push_back(changed); });
    // The first late frame compares the rig with the camera's own transform saved at start: one notice.
    Step(1);
    // An assertion, since the next line reads the first element.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], rigBehaviour);
    Step(3);
    EXPECT_EQ(notices.size(), 1u);

    struct Change {
        const char* what;
        // The objects are passed in because a lambda that captured them could not become a plain
        // function pointer.
        void (*apply)(engine::GameObject* rig, engine::GameObject* eye, engine::render::Camera* camera);
        bool notices;
    };
    const Change changes[] = {
        {"rig moved", [](engine::GameObject* r, engine::GameObject*, engine::render::Camera*) {
             r->Transform()->SetPosition(r->Transform()->Position() + engine::Vector3(0, 0, 1));
         }, true},
        {"rig turned", [](engine::GameObject* r, engine::GameObject*, engine::render::Camera*) {
             r->Transform()->SetRotation(engine::Quaternion::Euler(0, 5, 0) * r->Transform()->Rotation());
         }, true},
        {"field of view", [](engine::GameObject*, engine::GameObject*, engine::render::Camera* c) {
             c->SetFieldOfView(c->FieldOfView() - 5.0f);
         }, true},
        // Deliberate: only the rig's transform and the field of view are watched.
        {"camera moved below the rig", [](engine::GameObject*, engine::GameObject* e, engine::render::Camera*) {
             e->Transform()->SetLocalPosition(e->Transform()->LocalPosition() + engine::Vector3(1, 0, 0));
         }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // The changes build on one another, as the rig is not reset between cases. Only the
        // notices are cleared, so each count belongs to one change.
        notices.clear();
        c.apply(rig, eye, camera);
        // Two frames and still one notice: the rig remembers the new state after reporting it, and
        // the second frame finds no difference.
        Step(2);
        EXPECT_EQ(notices.size(), c.notices ? 1u : 0u);
    }
}

} // namespace
