// The chasing camera rig: posing the pivot and camera from the current values, following a target on chosen axes,
// presets applied at once or along a curve, gliding onto a new target, and the shake.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "studio/probes/ChasingCameraUnit.h"
#include "support/EngineTest.h"

using Ardentix::Standard::ChaseAxis;
using Ardentix::Standard::ChasingCameraUnit;
using Ardentix::Standard::ChasingCameraUnitValueInfo;
using engine::Vector3;

namespace {

// Drives a ChasingCameraUnit frame by frame and compares the poses of unit, pivot and camera with
// values worked out by hand. The unit itself moves to the target, the pivot carries height and
// angles, and the camera carries offset, distance and shake. Setters and presets only change the
// current values, and the transforms take them on during a Step. The timed tests count on 60
// frames a second, and step a little past the end before they expect final values.
class ChasingCameraRig : public testsupport::EngineTest {
protected:
    /// Unit at `at` with pivot and camera children; the unit is added last so that it finds them at creation.
    ChasingCameraUnit* MakeUnit(const Vector3& at = {}) {
        engine::GameObject* rig = engine::GameObject::Create("ChaseRig");
        rig->Transform()->SetPosition(at);
        pivot = engine::GameObject::Create("Pivot")->Transform();
        pivot->SetParent(rig->Transform(), false);
        camera = engine::GameObject::Create("Camera")->Transform();
        camera->SetParent(pivot, false);
        return rig->AddComponent<ChasingCameraUnit>();
    }
    engine::Transform* MakeTarget(const Vector3& at) {
        engine::Transform* t = engine::GameObject::Create("Runner")->Transform();
        t->SetPosition(at);
        return t;
    }
    static ChasingCameraUnitValueInfo Preset(const char* name, float height, float length, Vector3 angles,
                                             Vector3 offset) {
        ChasingCameraUnitValueInfo info;
        info.Name = name;
        info.Height = height;
        info.Length = length;
        info.Angles = angles;
        info.Offset = offset;
        return info;
    }
    // Both belong to the rig of the latest MakeUnit call, and each further call replaces them.
    engine::Transform* pivot = nullptr;
    engine::Transform* camera = nullptr;
};

// The start preset has height 2, length 10 and angles 15, -40, 0. Height becomes the pivot's local
// y, and length the camera's distance along its local -z, with the offset added. Without a target
// the unit itself stays where it was put.
TEST_F(ChasingCameraRig, PosesPivotAndCameraFromTheStartPresetLateInTheFrame) {
    ChasingCameraUnit* unit = MakeUnit({1, 2, 3});
    EXPECT_EQ(unit->Pivot(), pivot);
    EXPECT_EQ(unit->CameraTransform(), camera);
    unit->SetOffset({0.5f, 0, 0});
    Step();
    EXPECT_EQ(pivot->LocalPosition(), Vector3(0, 2, 0));
    // A dot product close to 1 means the same rotation apart from rounding, where an exact
    // comparison could fail.
    EXPECT_GT(engine::Quaternion::Dot(pivot->LocalRotation(), engine::Quaternion::Euler(15, -40, 0)), 0.9999f);
    EXPECT_EQ(camera->LocalPosition(), Vector3(0.5f, 0, -10));
    EXPECT_EQ(unit->Transform()->Position(), Vector3(1, 2, 3));
}

TEST_F(ChasingCameraRig, FollowsItsTargetOnlyOnTheChasedAxes) {
    struct Case {
        int axes;
        Vector3 expected;
    };
    // The axes are bits: 1 for x, 2 for y, 4 for z. An axis that is not chased keeps the unit's
    // own coordinate, here 0, 5 or 0.
    const Case cases[] = {
        {7, {10, 20, 30}},
        {1 | 4, {10, 5, 30}},  // horizontal chase keeps the unit's own height
        {2, {0, 20, 0}},
        {0, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        // Starts each case in an empty scene, so that earlier rigs and targets take no part.
        // Pointers from the case before are not valid after this.
        engine::Engine::ResetForTests();
        ChasingCameraUnit* unit = MakeUnit({0, 5, 0});
        unit->SetChaseAxis(static_cast<ChaseAxis>(c.axes));
        unit->SetTarget(MakeTarget({10, 20, 30}));
        Step();
        EXPECT_EQ(unit->Transform()->Position(), c.expected) << "axes " << c.axes;
    }
}

TEST_F(ChasingCameraRig, BadPresetIndexOrNameIsLoggedAndChangesNothing) {
    ChasingCameraUnit* unit = MakeUnit();
    // Differs from the start preset's height of 2, so a preset applied by mistake would show.
    unit->SetHeight(7);
    engine::Log::Capture log;
    unit->ChangeValue(3);
    unit->ChangeValue(-1);
    unit->ChangeValue(std::string("Nowhere"));
    unit->ChangeValueWithAnim(3);
    EXPECT_EQ(unit->GetValueInfo("Nowhere"), nullptr);
    // Logged twice for index 3, once by ChangeValue and once by ChangeValueWithAnim; the unit has
    // only its start preset at index 0.
    EXPECT_EQ(log.Count("ChasingCameraUnit: index was out of range. (3)"), 2u);
    EXPECT_TRUE(log.Contains("ChasingCameraUnit: index was out of range. (-1)"));
    EXPECT_TRUE(log.Contains("ChasingCameraUnit: key was not found. (Nowhere)"));
    EXPECT_TRUE(log.Contains("GetValueInfo: key was not found. (Nowhere)"));
    EXPECT_FLOAT_EQ(unit->Height(), 7.0f);
}

TEST_F(ChasingCameraRig, PresetsApplyByIndexNameOrRecord) {
    ChasingCameraUnit* unit = MakeUnit();
    unit->valueInfos.push_back(Preset("Close", 1, 4, {30, 0, 0}, {0, 1, 0}));
    unit->Awake();  // re-index the presets (content sets them before creation)
    ASSERT_NE(unit->GetValueInfo("Close"), nullptr);
    unit->ChangeValue(std::string("Close"));
    EXPECT_FLOAT_EQ(unit->Height(), 1.0f);
    EXPECT_FLOAT_EQ(unit->Length(), 4.0f);
    EXPECT_EQ(unit->Angles(), Vector3(30, 0, 0));
    EXPECT_EQ(unit->Offset(), Vector3(0, 1, 0));
    // The added preset went to the end of the list, so index 0 is still the start preset.
    unit->ChangeValue(0);
    EXPECT_FLOAT_EQ(unit->Height(), 2.0f);
    EXPECT_EQ(unit->Angles(), Vector3(15, -40, 0));
}

TEST_F(ChasingCameraRig, DuplicatePresetNameKeepsTheFirstAndIsLogged) {
    ChasingCameraUnit* unit = MakeUnit();
    unit->valueInfos.push_back(Preset("Start", 9, 9, {}, {}));
    engine::Log::Capture log;
    unit->Awake();
    EXPECT_TRUE(log.Contains("duplicate preset name"));
    // Neither preset has height 0, so the 2 read below must come from the lookup by name: the
    // first Start has 2, the second 9.
    unit->SetHeight(0);
    unit->ChangeValue(std::string("Start"));
    EXPECT_FLOAT_EQ(unit->Height(), 2.0f);
}

TEST_F(ChasingCameraRig, AnimatedChangeWithTimeZeroTakesTheUnitsTimeAndLinearProgressWithoutCurves) {
    ChasingCameraUnit* unit = MakeUnit();
    ASSERT_TRUE(unit->animCurve.IsEmpty());
    // A time of 0 does not mean at once but the unit's own time. Half way, height goes from 2 to 4
    // by way of 3, length from 10 to 20 by way of 15, and the angles reach 30 and -20.
    unit->ChangeValueWithAnim(Preset("Far", 4, 20, {45, 0, 0}, {0, 0, 2}), 0.0f);
    Step(30);  // half of the unit's 1 second
    EXPECT_NEAR(unit->Height(), 3.0f, 0.05f);
    EXPECT_NEAR(unit->Length(), 15.0f, 0.25f);
    EXPECT_NEAR(unit->Angles().x, 30.0f, 0.5f);
    EXPECT_NEAR(unit->Angles().y, -20.0f, 0.5f);
    // 62 frames in all, just past the 60 of one second. The end values must then be exact and not
    // merely near.
    Step(32);
    EXPECT_FLOAT_EQ(unit->Height(), 4.0f);
    EXPECT_FLOAT_EQ(unit->Length(), 20.0f);
    EXPECT_EQ(unit->Angles(), Vector3(45, 0, 0));
    EXPECT_EQ(unit->Offset(), Vector3(0, 0, 2));
}

TEST_F(ChasingCameraRig, AnimatedChangeFollowsTheCurveClampedToZeroAndOne) {
    ChasingCameraUnit* unit = MakeUnit();
    // Overshoots to 2 at half time: the weight is held at 1 there.
    const engine::Curve overshoot{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}};
    unit->ChangeValueWithAnim(Preset("Up", 12, 10, {15, -40, 0}, {}), 1.0f, overshoot);
    Step(30);
    // Without the limit, a weight of 2 would carry the height from 2 past 12 to 22.
    EXPECT_FLOAT_EQ(unit->Height(), 12.0f);
    Step(32);
    EXPECT_FLOAT_EQ(unit->Height(), 12.0f);
}

TEST_F(ChasingCameraRig, ChangeValueDuringAnAnimatedChangeStopsItAndTheAppliedPresetStays) {
    ChasingCameraUnit* unit = MakeUnit();
    unit->ChangeValueWithAnim(Preset("Far", 10, 30, {}, {}), 1.0f);
    Step(10);
    unit->ChangeValue(Preset("Near", 1, 3, {5, 5, 5}, {}));
    // Long enough for the stopped change to have run to its end. If it were still active, it would
    // pull height and length on to 10 and 30.
    Step(70);
    EXPECT_FLOAT_EQ(unit->Height(), 1.0f);
    EXPECT_FLOAT_EQ(unit->Length(), 3.0f);
    EXPECT_EQ(camera->LocalPosition(), Vector3(0, 0, -3));
}

TEST_F(ChasingCameraRig, ChaseGlidesOnTheStraightPathOntoTheTargetAndThenSitsOnIt) {
    ChasingCameraUnit* unit = MakeUnit({0, 0, 0});
    engine::Transform* runner = MakeTarget({10, 0, 0});
    unit->ChaseTargetWithAnim(runner, 1.0f);
    EXPECT_EQ(unit->Target(), runner);
    Step(1);
    // The first frame must not jump onto the target, although the target is already set when the
    // call returns.
    EXPECT_LT(unit->Transform()->Position().x, 1.0f);
    Step(29);
    const Vector3 half = unit->Transform()->Position();
    EXPECT_NEAR(half.x, 5.0f, 0.3f);
    EXPECT_NEAR(half.y, 0.0f, 1e-4f);
    runner->SetPosition({20, 0, 0});  // the path bends towards where the target is now
    Step(35);
    // After 65 frames the one-second glide is over and the remaining offset is exactly zero, so
    // the unit sits on the target's new place.
    EXPECT_EQ(unit->OffsetFromTarget(), Vector3::Zero());
    EXPECT_EQ(unit->Transform()->Position(), Vector3(20, 0, 0));
}

TEST_F(ChasingCameraRig, ChaseWithoutTargetIsLoggedAndClearsTheTarget) {
    ChasingCameraUnit* unit = MakeUnit();
    // No frame passes before the target is cleared, so the unit must still be at the origin at the
    // end.
    unit->SetTarget(MakeTarget({1, 1, 1}));
    engine::Log::Capture log;
    unit->ChaseTargetWithAnim(nullptr);
    EXPECT_TRUE(log.Contains("no target to chase"));
    EXPECT_EQ(unit->Target(), nullptr);
    Step();
    EXPECT_EQ(unit->Transform()->Position(), Vector3::Zero());
}

TEST_F(ChasingCameraRig, ShakeStaysWithinAShrinkingRadiusAndEndsAtZero) {
    ChasingCameraUnit* unit = MakeUnit();
    // A shake that lasts no time gives no displacement, however large its radius.
    unit->StartShake(0.0f, 5.0f, false);
    EXPECT_EQ(unit->ShakeValue(), Vector3::Zero());

    unit->StartShake(0.5f, 2.0f, true);
    bool moved = false;
    for (int frame = 0; frame < 25; ++frame) {
        // The radius of 2 shrinks evenly to 0 over 0.5 s, which is 30 frames; at frame 15 it is 1.
        // The small addition allows for rounding.
        const float allowed = 2.0f * (1.0f - std::min(1.0f, frame / 30.0f)) + 1e-4f;
        EXPECT_LE(unit->ShakeValue().Magnitude(), allowed) << "frame " << frame;
        moved = moved || unit->ShakeValue().Magnitude() > 0.0f;
        Step();
    }
    // A shake that stood still would pass every limit above, so some movement has to be seen.
    EXPECT_TRUE(moved);
    // 35 frames in all, past the 30 of the shake; the camera is back at its plain distance of 10.
    Step(10);
    EXPECT_EQ(unit->ShakeValue(), Vector3::Zero());
    EXPECT_EQ(camera->LocalPosition(), Vector3(0, 0, -10));
}

TEST_F(ChasingCameraRig, MissingPivotIsLoggedAndTheUnitStillFollows) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    engine::Log::Capture log;
    auto* unit = bare->AddComponent<ChasingCameraUnit>();
    unit->SetTarget(MakeTarget({3, 4, 5}));
    Step(2);
    EXPECT_TRUE(log.Contains("has no pivot"));
    // Two frames were stepped but the message appears once, so it is not repeated per frame.
    EXPECT_EQ(log.Count("pivot or camera is missing"), 1u);
    EXPECT_EQ(bare->Transform()->Position(), Vector3(3, 4, 5));
}

} // namespace
