// The rig's own motion components: the dolly zoom on two clocks, the orthographic-size tween and the tracking.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkFixture.h"
#include "framework/camera/CameraSizeBehaviour.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/camera/ZoomBehaviour.h"

namespace {

constexpr float kPi = 3.1415927f;

class CameraMotions : public testsupport::EngineTest {
protected:
    /// A zoom on a rig whose camera sits at distance 5 (local z -5).
    ZoomBehaviour* MakeZoom() {
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        eye = engine::GameObject::Create("Eye");
        eye->Transform()->SetParent(rig->Transform(), false);
        eye->Transform()->SetLocalPosition(engine::Vector3(1, 2, -5));
        camera = eye->AddComponent<engine::render::Camera>();
        auto* zoom = rig->AddComponent<ZoomBehaviour>();
        // The callback captures the fixture, so the zoom must not report changes after the fixture
        // is gone.
        zoom->onChange.Add([this](float distance) { changes.push_back(distance); });
        return zoom;
    }
    engine::GameObject* eye = nullptr;
    engine::render::Camera* camera = nullptr;
    std::vector<float> changes;
};

TEST_F(CameraMotions, ZoomKeepsTheDistanceAsMinusLocalZAndItsDefaultFromItsStart) {
    ZoomBehaviour* zoom = MakeZoom();
    EXPECT_FALSE(zoom->IsAction());
    ASSERT_EQ(zoom->GetList().size(), 1u);
    EXPECT_FLOAT_EQ(zoom->Get(), 5.0f);
    // Only z is written: the eye keeps its x of 1 and y of 2, and a distance of 8 becomes a local
    // z of -8.
    zoom->Set(8.0f);
    EXPECT_EQ(eye->Transform()->LocalPosition(), engine::Vector3(1, 2, -8));
    // Created disabled, the zoom starts only with its first tween: the default is the distance at that moment.
    Step(1);
    EXPECT_FLOAT_EQ(zoom->GetDefault(), 0.0f);
    ASSERT_TRUE(zoom->ON(20.0f, 1.0f, -1.0f));
    Step(1);
    // The default is 8, the distance in force when the component started, neither the 5 it was
    // built with nor the target 20.
    EXPECT_FLOAT_EQ(zoom->GetDefault(), 8.0f);
}

TEST_F(CameraMotions, ZoomToTheSameDistanceOrAtOnceStartsNoTween) {
    ZoomBehaviour* zoom = MakeZoom();
    // The return value tells whether there was anything to do. The distance is 5 already, so the
    // call refuses and sends no notice.
    EXPECT_FALSE(zoom->ON(5.0f, 1.0f, -1.0f));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(zoom->IsAction());

    // A duration of 0 sets the distance within the call and sends one notice. It returns true
    // although no tween is left running, so true does not mean that IsAction holds.
    EXPECT_TRUE(zoom->ON(12.0f, 0.0f, -1.0f));
    EXPECT_FLOAT_EQ(zoom->Get(), 12.0f);
    EXPECT_EQ(changes, (std::vector<float>{12.0f}));
    EXPECT_FALSE(zoom->IsAction());
}

TEST_F(CameraMotions, ZoomWithPowerZeroArrivesOnItsFirstStep) {
    ZoomBehaviour* zoom = MakeZoom();
    // With exponent 0 the eased progress is sin(pow(t, 0) * pi / 2) = sin(pi / 2) = 1 whatever t
    // is, so the first step lands on the target: 5 + 10 * 1 = 15.
    EXPECT_TRUE(zoom->ON(15.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(zoom->fPower, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(zoom->Get(), 15.0f);
}

TEST_F(CameraMotions, ZoomEndsOnTheCurveOfItsLastProgressWithoutSnapping) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    ZoomBehaviour* zoom = MakeZoom();
    zoom->SetCallback(probe->A(), nullptr, nullptr);
    // An empty callback must not displace the one set before. The count of one call below depends
    // on A still being in place.
    zoom->SetCallback(engine::Callback(), nullptr, nullptr);  // ignored
    ASSERT_TRUE(zoom->ON(25.0f, 0.55f, -1.0f));
    int frames = 0;
    // The frame limit keeps a tween that never ends from hanging the test.
    while (zoom->IsAction() && frames < 200) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_LE(frames, 34);  // 0.55 s of frames, and the one that passes 1
    EXPECT_FALSE(changes.empty());
    // The zoom keeps one progress for each of its two clocks, and the one further ahead decides
    // the distance.
    const float t = std::max(zoom->fTime, zoom->fFixedTime);
    ASSERT_GT(t, 1.01f);  // on the headless clock the last step ends past 1
    // A power of -1 gives the default exponent 2. Past t = 1 the sine is beyond its peak and falls
    // again: at t = 1.03, t squared is 1.061, the eased value about 0.995 and the distance about
    // 24.91 instead of 25.
    const float eased = std::clamp(std::sin(std::pow(t, 2.0f) * kPi / 2.0f), 0.0f, 1.0f);
    EXPECT_NEAR(zoom->Get(), 5.0f + 20.0f * eased, 1e-4f);
    EXPECT_LT(zoom->Get(), 25.0f - 0.05f);  // short of the target: no final set
    // More frames after the end must not call the callback again.
    Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CameraMotions, ZoomWithoutCameraLogsAndRefuses) {
    auto* zoom = engine::GameObject::Create("Empty")->AddComponent<ZoomBehaviour>();
    // Capturing starts after the component was added, so the one line counted comes from the calls
    // below and not from its creation.
    engine::Log::Capture log;
    EXPECT_FALSE(zoom->ON(3.0f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(zoom->Get(), 0.0f);
    EXPECT_FALSE(zoom->IsAction());
    EXPECT_EQ(log.Count("ZoomBehaviour"), 1u);
}

TEST_F(CameraMotions, OrthographicSizeTweenAppliesTheExponentTwice) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* ortho = rig->AddComponent<engine::render::Camera>();
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5.0f);
    auto* size = rig->AddComponent<CameraSizeBehaviour>();
    EXPECT_FALSE(size->Enabled());
    size->ON(9.0f, 1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    Step(30);
    // Halfway, t = 0.5 is squared twice: 0.25, then 0.0625. The size is 5 + 4 * sin(0.0982), about
    // 5.39. Squaring once would give about 6.53.
    EXPECT_NEAR(ortho->OrthographicSize(), 5.0f + 4.0f * std::sin(0.0625f * kPi / 2.0f), 1e-3f);
    // 61 frames in all take the tween past its one second. Unlike the zoom, it then sets the exact
    // target and disables itself.
    Step(31);
    EXPECT_FLOAT_EQ(ortho->OrthographicSize(), 9.0f);
    EXPECT_FALSE(size->Enabled());
}

TEST_F(CameraMotions, OrthographicSizeTweenWithoutCameraIsLoggedAndIgnored) {
    auto* size = engine::GameObject::Create("Empty")->AddComponent<CameraSizeBehaviour>();
    engine::Log::Capture log;
    size->ON(9.0f, 1.0f, -1.0f, -1.0f, MotionEndAction::NOTHING);
    EXPECT_FALSE(size->Enabled());
    EXPECT_EQ(log.Count("CameraSizeBehaviour"), 1u);
}

TEST_F(CameraMotions, TrackingJumpsOrClosesInByItsRate) {
    struct Case {
        float transit;
        bool constraintsY;
        engine::Vector3 afterOneFrame;
    };
    const engine::Vector3 start(0, 10, 0);
    // The offset is added along the world axes. The target is turned by 70 degrees, and the offset
    // does not turn with it.
    const engine::Vector3 goal(30 + 1, 60 + 2, -90 + 3);  // target + vAdd
    // A transit of 0 or below jumps to the goal. A positive one covers transit / 60 of the
    // remaining gap per frame: with 2, x goes from 0 to 31 / 30 = 1.03 and y from 10 to 10 + 52 /
    // 30 = 11.73. ConstraintsY keeps the follower's own y of 10.
    const Case cases[] = {
        {0.0f, false, goal},
        {-1.0f, true, {goal.x, 10, goal.z}},
        {2.0f, false, start + (goal - start) * (1.0f / 30.0f)},  // 1/30 of the way per frame at 60 per second
        {2.0f, true, engine::Vector3(goal.x / 30.0f, 10, goal.z / 30.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.transit << " " << c.constraintsY);
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->Transform()->SetPosition(engine::Vector3(30, 60, -90));
        target->Transform()->SetRotation(engine::Quaternion::Euler(0, 70, 0));
        engine::GameObject* follower = engine::GameObject::Create("Follower");
        follower->Transform()->SetPosition(start);
        auto* tracking = follower->AddComponent<TrackingBehaviour>();
        tracking->vAdd = engine::Vector3(1, 2, 3);
        tracking->transit = c.transit;
        tracking->ConstraintsY = c.constraintsY;
        tracking->useRotation = true;
        tracking->ON(target->Transform());
        EXPECT_TRUE(tracking->Is());
        EXPECT_EQ(tracking->Target(), target->Transform());
        Step(1);
        const engine::Vector3 at = follower->Transform()->Position();
        EXPECT_NEAR(at.x, c.afterOneFrame.x, 1e-3f);
        EXPECT_NEAR(at.y, c.afterOneFrame.y, 1e-3f);
        EXPECT_NEAR(at.z, c.afterOneFrame.z, 1e-3f);
        // The rotation is taken over in full on the first frame, even where the position closes in
        // gradually.
        EXPECT_NEAR(follower->Transform()->EulerAngles().y, 70.0f, 0.01f);
    }
}

TEST_F(CameraMotions, TrackingStopsWhenItsTargetIsGoneOrMissing) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* tracking = engine::GameObject::Create("Follower")->AddComponent<TrackingBehaviour>();
    tracking->ON(target->Transform());
    Step(1);
    engine::Destroy(target);
    // The tracking notices the loss while frames run and switches itself off, so its owner need
    // not call anything when a target is destroyed.
    Step(2);
    EXPECT_FALSE(tracking->Enabled());
    EXPECT_FALSE(tracking->Is());
    tracking->ON(nullptr);
    EXPECT_FALSE(tracking->Enabled());
}

} // namespace
