// The values that scenes and templates set on the motion, visual, lifetime and camera components read into the
// fields of the same names.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/lifetime/AttachBehaviour.h"
#include "framework/lifetime/DestroyBehaviour.h"
#include "framework/lifetime/ResetPosition.h"
#include "framework/motion/MoveBehaviour.h"
#include "framework/motion/RotationBehaviour.h"
#include "framework/motion/ScaleBehaviour.h"
#include "framework/motion/TranslateBehaviour.h"
#include "framework/visual/ChubbyBehaviour.h"
#include "framework/visual/ComeUp.h"
#include "framework/visual/Rotation.h"
#include "support/EngineTest.h"

namespace {

// Builds a small scene from JSON text with Content::BuildText and reads the component fields back
// from the objects it yields. The text holds two root objects, a bare target and one object
// carrying all the components under test, so a reference between objects is covered along with
// plain values. No frame is stepped, so the checks see the fields as the build left them, before
// any tween has advanced.
class ContentFields : public testsupport::EngineTest {};

// The type strings pick the components and the keys pick their fields, so renaming either in the
// framework means changing the scene text too. Values arrive in several forms here: numbers,
// flags, an enum by name, vectors as arrays and a reference by object name.
TEST_F(ContentFields, SceneValuesReachTheFieldsOfTheSameNames) {
    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::Content::BuildText("scene.json", R"({"objects": [
        {"name": "Target"},
        {"name": "Thing", "components": [
            {"type": "ScaleBehaviour", "fields": {"delay": 0.5, "fSpeed": 3, "fPower": 1, "unscaleDeltaTime": true,
                                                  "endAction": "COMPONENT_DESTROY", "vTo": [2, 2, 1]}},
            {"type": "TranslateBehaviour", "fields": {"fSpeed": 3, "fPow": 0, "isAnchored": true, "isLocal": true,
                                                      "allowDestroy": true}},
            {"type": "RotationBehaviour", "fields": {"qTo": [0, 90, 0], "fDelay": 0.25}},
            {"type": "MoveBehaviour", "fields": {"vTranslate": [0, 1, 0]}},
            {"type": "ChubbyBehaviour", "fields": {"Power": 0.1, "delay": 0.2, "AutoStart": false, "is3D": true}},
            {"type": "ComeUp", "fields": {"fLength": 2, "fPow": 3}},
            {"type": "Rotation", "fields": {"vRotation": [0, 0, 45]}},
            {"type": "DestroyBehaviour", "fields": {"delay": 2}},
            {"type": "ResetPosition", "fields": {"distanceToReset": 8}},
            {"type": "AttachBehaviour", "fields": {"target": {"ref": "Target", "type": "Transform"}}},
            {"type": "TrackingBehaviour", "fields": {"vAdd": [0, 5, -3], "ConstraintsY": true, "transit": 2,
                                                     "useRotation": true}}
        ]}]})",
                                           false, roots, error))
        << error;
    // Stops the test before roots is indexed. The order follows the text: index 0 is the target,
    // index 1 the object with the components. The vector holds the shared pointers, so it has to
    // outlive the raw pointers taken from it below.
    ASSERT_EQ(roots.size(), 2u);
    engine::GameObject* thing = roots[1].get();

    auto* scale = thing->GetComponent<ScaleBehaviour>();
    EXPECT_FLOAT_EQ(scale->delay, 0.5f);
    EXPECT_FLOAT_EQ(scale->fSpeed, 3.0f);
    EXPECT_FLOAT_EQ(scale->fPower, 1.0f);
    EXPECT_TRUE(scale->unscaleDeltaTime);
    // The scene gives the enumerator's name as a string, not its number.
    EXPECT_EQ(scale->endAction, MotionEndAction::COMPONENT_DESTROY);
    EXPECT_EQ(scale->vTo, engine::Vector3(2, 2, 1));

    auto* translate = thing->GetComponent<TranslateBehaviour>();
    EXPECT_FLOAT_EQ(translate->fSpeed, 3.0f);
    EXPECT_FLOAT_EQ(translate->fPow, 0.0f);
    EXPECT_TRUE(translate->isAnchored && translate->isLocal && translate->allowDestroy);

    auto* rotation = thing->GetComponent<RotationBehaviour>();
    // The field is a quaternion but the scene gives Euler angles in degrees, [0, 90, 0].
    // Converting there and back rounds, hence the tolerance instead of an exact comparison.
    EXPECT_NEAR(rotation->qTo.EulerAngles().y, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(rotation->fDelay, 0.25f);
    EXPECT_EQ(thing->GetComponent<MoveBehaviour>()->vTranslate, engine::Vector3(0, 1, 0));

    auto* chubby = thing->GetComponent<ChubbyBehaviour>();
    EXPECT_FLOAT_EQ(chubby->Power, 0.1f);
    EXPECT_FLOAT_EQ(chubby->delay, 0.2f);
    EXPECT_FALSE(chubby->AutoStart);
    EXPECT_TRUE(chubby->is3D);
    EXPECT_FLOAT_EQ(thing->GetComponent<ComeUp>()->fLength, 2.0f);
    EXPECT_FLOAT_EQ(thing->GetComponent<ComeUp>()->fPow, 3.0f);
    EXPECT_EQ(thing->GetComponent<Rotation>()->vRotation, engine::Vector3(0, 0, 45));

    EXPECT_FLOAT_EQ(thing->GetComponent<DestroyBehaviour>()->delay, 2.0f);
    EXPECT_FLOAT_EQ(thing->GetComponent<ResetPosition>()->distanceToReset, 8.0f);
    // The reference names an object and the type Transform, and resolves to that object's own
    // transform. The pointers are compared, so an equal but separate transform would fail.
    EXPECT_EQ(thing->GetComponent<AttachBehaviour>()->target.Get(), roots[0]->Transform());

    auto* tracking = thing->GetComponent<TrackingBehaviour>();
    EXPECT_EQ(tracking->vAdd, engine::Vector3(0, 5, -3));
    EXPECT_TRUE(tracking->ConstraintsY && tracking->useRotation);
    EXPECT_FLOAT_EQ(tracking->transit, 2.0f);
}

} // namespace
