// The transform and camera snapshots: what counts as the same pose and field of view.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/lifetime/tagCameraState.h"
#include "framework/lifetime/tagTransformState.h"
#include "support/EngineTest.h"

namespace {

// Takes a snapshot, changes the live transform or camera, and asks the snapshot whether it still
// matches. Everything happens in direct calls, so no frame is run. A camera snapshot is saved from
// a camera and an optional transform, and the same pair must be given again when comparing,
// because the pose is read from that transform.
class StateRecords : public testsupport::EngineTest {};

TEST_F(StateRecords, ATransformSnapshotComparesWithinItsTolerances) {
    struct Case {
        const char* change;
        engine::Vector3 move;
        engine::Quaternion turn;
        bool same;
    };
    const engine::Quaternion start = engine::Quaternion::Euler(0, 30, 0);
    // For unit quaternions the dot product is 1 for the same rotation values. One degree of turn
    // gives cos(0.5 degrees), about 0.99996, which is already too far; the negated quaternion
    // gives -1.
    const Case cases[] = {
        {"nothing", {0, 0, 0}, start, true},
        {"a millionth of a unit", {0.000001f, 0, 0}, start, true},
        {"a ten-thousandth of a unit", {0.0001f, 0, 0}, start, false},
        {"a degree", {0, 0, 0}, engine::Quaternion::Euler(0, 31, 0), false},
        // Deliberate: the negated quaternion is the same turn, but the dot product says otherwise.
        {"the negated quaternion", {0, 0, 0}, engine::Quaternion(-start.x, -start.y, -start.z, -start.w), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        engine::Transform* t = engine::GameObject::Create("Body")->Transform();
        t->SetPosition(engine::Vector3(4, 5, 6));
        t->SetRotation(start);
        const tagTransformState state(t);
        // Near 4 a float can still hold a step of a millionth, so the move really changes x and it
        // is the tolerance that accepts it. The limit lies between that and 0.0001.
        t->SetPosition(engine::Vector3(4, 5, 6) + c.move);
        t->SetRotation(c.turn);
        EXPECT_EQ(state.IsSame(t), c.same);
    }
}

TEST_F(StateRecords, MissingTransformsCompareFalseAndSaveNothing) {
    tagTransformState empty;
    EXPECT_EQ(empty.vPosition, engine::Vector3::Zero());
    // An unfilled rotation is all zero, not the identity, whose w is 1.
    EXPECT_FLOAT_EQ(empty.qRotation.w, 0.0f);
    EXPECT_FALSE(empty.IsSame(nullptr));
    engine::Transform* t = engine::GameObject::Create("Body")->Transform();
    t->SetPosition(engine::Vector3(1, 0, 0));
    tagTransformState state(t);
    // Saving from null keeps the earlier values instead of clearing them, so the record still
    // matches the transform at (1, 0, 0).
    state.Save(nullptr);
    EXPECT_TRUE(state.IsSame(t));
}

TEST_F(StateRecords, ACameraSnapshotAlsoWatchesTheFieldOfViewExactly) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->Transform()->SetParent(rig->Transform());
    // The eye sits 10 units from its rig, so the saved position tells which of the two transforms
    // was read.
    eye->Transform()->SetLocalPosition(engine::Vector3(0, 0, -10));
    auto* camera = eye->AddComponent<engine::render::Camera>();

    tagCameraState state;
    state.Save(camera, nullptr);  // the camera's own transform
    EXPECT_EQ(state.vPosition, engine::Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(state.fFieldOfView, 60.0f);
    EXPECT_TRUE(state.IsSame(camera, nullptr));
    EXPECT_FALSE(state.IsSame(camera, rig->Transform()));
    // A difference of 0.001 is enough to fail, with the pose unchanged.
    camera->SetFieldOfView(60.001f);
    EXPECT_FALSE(state.IsSame(camera, nullptr));

    // This save also takes in the new field of view; without it the comparison with the rig would
    // fail on 60 against 60.001.
    state.Save(camera, rig->Transform());
    EXPECT_EQ(state.vPosition, engine::Vector3::Zero());
    EXPECT_TRUE(state.IsSame(camera, rig->Transform()));
    EXPECT_FALSE(state.IsSame(nullptr, rig->Transform()));
    // The eye's position would have put -10 into z, so the zero vector shows that the record was
    // left alone.
    state.Save(nullptr, eye->Transform());  // nothing without a camera
    EXPECT_EQ(state.vPosition, engine::Vector3::Zero());
}

} // namespace
