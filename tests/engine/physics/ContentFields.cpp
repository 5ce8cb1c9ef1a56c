// What content can say about physics components: every field by its content name, enumerations by name, a
// joint's connected body as an object reference, and a copied template acting as built in code would.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Content.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"

using namespace engine;
using namespace engine::physics;
using namespace physicstest;

namespace {

// Turns JSON text into game objects and checks the physics components that come out. Build parses
// the text into templates, which the fixture owns, and returns an instantiated copy of the first
// one; the tests examine that copy and use the template only for comparison. The first test reads
// the fields back without stepping, the second steps the world to see the copy take part in it.
// The last one calls the parser directly, because it expects a failure that Build would report as
// an error.
class ContentFields : public PhysicsTest {
protected:
    GameObject* Build(const std::string& text) {
        std::string error;
        // EXPECT does not stop the test, so after a failed parse the code goes on. Build then
        // returns null if there is no root, and callers must check for that before using the
        // result.
        EXPECT_TRUE(Content::BuildText("test/Figure.json", text, true, m_roots, error)) << error;
        return m_roots.empty() ? nullptr : Instantiate(m_roots.front().get());
    }
    // Holds the templates for the length of the test, so they exist beside the copy and can be
    // compared with it. Build copies only the front one, so each text describes a single root.
    std::vector<std::shared_ptr<GameObject>> m_roots;
};

} // namespace

TEST_F(ContentFields, EveryPhysicsFieldReadsByItsContentName) {
    // Fields that could be mixed up carry different numbers, such as swing limits 25 and 35 or
    // hinge limits -15 and 45, so a value stored under the wrong name fails its check.
    GameObject* root = Build(R"({
        "name": "Figure",
        "components": [
            {"type": "RigidBody", "fields": {"mass": 3, "drag": 0.5, "angularDrag": 2, "useGravity": false,
                "isKinematic": true, "detectCollisions": false, "constraints": "FreezeRotation",
                "continuous": true, "maxAngularVelocity": 20}},
            {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [1, 2, 3], "isTrigger": true,
                "friction": 0.2, "bounciness": 0.7}}
        ],
        "children": [
            {"name": "Arm", "transform": {"position": [1, 0, 0]},
             "components": [
                {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 1, "direction": "X"}},
                {"type": "RigidBody"},
                {"type": "CharacterJoint", "fields": {"connectedBody": {"ref": "Figure", "type": "RigidBody"},
                    "anchor": [-0.5, 0, 0], "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                    "lowTwistLimit": -10, "highTwistLimit": 50, "swing1Limit": 25, "swing2Limit": 35,
                    "enableCollision": true, "breakForce": 1000, "autoConfigureConnectedAnchor": false,
                    "connectedAnchor": [0.5, 0, 0]}}
             ]},
            {"name": "Wheel", "components": [
                {"type": "SphereCollider", "fields": {"radius": 0.3}},
                {"type": "RigidBody"},
                {"type": "HingeJoint", "fields": {"useLimits": true, "minLimit": -15, "maxLimit": 45,
                    "useSpring": true, "spring": 4, "damper": 1, "targetPosition": 10, "useMotor": true,
                    "motorTargetVelocity": 90, "motorForce": 2}},
                {"type": "SpringJoint", "fields": {"spring": 7, "damper": 0.5, "minDistance": 0.1,
                    "maxDistance": 2}},
                {"type": "ConfigurableJoint", "fields": {"secondaryAxis": [0, 0, 1], "xMotion": "Locked",
                    "yMotion": "Limited", "zMotion": "Free", "angularXMotion": "Limited",
                    "angularYMotion": "Locked", "angularZMotion": "Free", "linearLimit": 0.5,
                    "lowAngularXLimit": -20, "highAngularXLimit": 30, "angularYLimit": 10, "angularZLimit": 15,
                    "positionSpring": 3, "positionDamper": 0.3, "angularSpring": 5, "angularDamper": 0.6,
                    "targetPosition": [0, 0.1, 0], "targetRotation": [0, 0, 30]}}
             ]}
        ]
    })");
    // ASSERT, because every line below goes through this pointer.
    ASSERT_NE(root, nullptr);
    auto* body = root->GetComponent<RigidBody>();
    // No step has run, so these are the values as loaded, untouched by any simulation.
    EXPECT_EQ(body->Mass(), 3);
    EXPECT_EQ(body->Drag(), 0.5f);
    EXPECT_EQ(body->AngularDrag(), 2);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->DetectCollisions());
    // An enumeration is written as the name of its value and must arrive as that value.
    EXPECT_EQ(body->Constraints(), BodyConstraints::FreezeRotation);
    EXPECT_TRUE(body->Continuous());
    EXPECT_EQ(body->MaxAngularVelocity(), 20);
    auto* box = root->GetComponent<BoxCollider>();
    EXPECT_EQ(box->Center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->Size(), Vector3(1, 2, 3));
    EXPECT_TRUE(box->IsTrigger());
    // Compared without a tolerance: the 0.2 in the text must become the same float as the literal
    // 0.2f.
    EXPECT_EQ(box->Friction(), 0.2f);
    EXPECT_EQ(box->Bounciness(), 0.7f);

    // Children are looked up by the name given in the text, so this also checks that the hierarchy
    // was built and copied.
    GameObject* arm = root->Transform()->Find("Arm")->GameObject();
    auto* capsule = arm->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->Radius(), 0.2f);
    EXPECT_EQ(capsule->Height(), 1);
    EXPECT_EQ(capsule->Direction(), CapsuleDirection::X);
    // The joint's connectedBody names an object and a component type. Here it points upwards, from
    // the child Arm to the RigidBody on the root Figure.
    auto* socket = arm->GetComponent<CharacterJoint>();
    // The reference points into the copy, not into the template.
    EXPECT_EQ(socket->ConnectedBody(), body);
    // Arm sits at x = 1, so its anchor at -0.5 is x = 0.5 seen from the root, the same point that
    // connectedAnchor names.
    EXPECT_EQ(socket->Anchor(), Vector3(-0.5f, 0, 0));
    EXPECT_EQ(socket->Axis(), Vector3(1, 0, 0));
    EXPECT_EQ(socket->SwingAxis(), Vector3(0, 0, 1));
    EXPECT_EQ(socket->LowTwistLimit(), -10);
    EXPECT_EQ(socket->HighTwistLimit(), 50);
    EXPECT_EQ(socket->Swing1Limit(), 25);
    EXPECT_EQ(socket->Swing2Limit(), 35);
    EXPECT_TRUE(socket->EnableCollision());
    EXPECT_EQ(socket->BreakForce(), 1000);
    // Automatic configuration is switched off in the text, so the connected anchor below is
    // expected exactly as written and not derived from the pose.
    EXPECT_FALSE(socket->AutoConfigureConnectedAnchor());
    EXPECT_EQ(socket->ConnectedAnchor(), Vector3(0.5f, 0, 0));

    GameObject* wheel = root->Transform()->Find("Wheel")->GameObject();
    EXPECT_EQ(wheel->GetComponent<SphereCollider>()->Radius(), 0.3f);
    // Wheel carries three different joints, and each is fetched by its own type. Some field names
    // recur among them: spring is 4 here and 7 on the SpringJoint, so one joint's fields must not
    // end up in another.
    auto* hinge = wheel->GetComponent<HingeJoint>();
    EXPECT_TRUE(hinge->UseLimits());
    EXPECT_EQ(hinge->MinLimit(), -15);
    EXPECT_EQ(hinge->MaxLimit(), 45);
    EXPECT_TRUE(hinge->UseSpring());
    EXPECT_EQ(hinge->Spring(), 4);
    EXPECT_EQ(hinge->Damper(), 1);
    // A single number on the hinge, while the ConfigurableJoint has a field of the same name that
    // takes a vector.
    EXPECT_EQ(hinge->TargetPosition(), 10);
    EXPECT_TRUE(hinge->UseMotor());
    EXPECT_EQ(hinge->MotorTargetVelocity(), 90);
    EXPECT_EQ(hinge->MotorForce(), 2);
    // The text gives this joint no connectedBody, and a reference left out stays null.
    EXPECT_EQ(hinge->ConnectedBody(), nullptr);
    auto* spring = wheel->GetComponent<SpringJoint>();
    EXPECT_EQ(spring->Spring(), 7);
    EXPECT_EQ(spring->Damper(), 0.5f);
    EXPECT_EQ(spring->MinDistance(), 0.1f);
    EXPECT_EQ(spring->MaxDistance(), 2);
    auto* configurable = wheel->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(configurable->SecondaryAxis(), Vector3(0, 0, 1));
    // The three linear axes get three different motions, and so do the three angular ones, so
    // swapping two axes within a group would be noticed.
    EXPECT_EQ(configurable->XMotion(), JointMotion::Locked);
    EXPECT_EQ(configurable->YMotion(), JointMotion::Limited);
    EXPECT_EQ(configurable->ZMotion(), JointMotion::Free);
    EXPECT_EQ(configurable->AngularXMotion(), JointMotion::Limited);
    EXPECT_EQ(configurable->AngularYMotion(), JointMotion::Locked);
    EXPECT_EQ(configurable->AngularZMotion(), JointMotion::Free);
    EXPECT_EQ(configurable->LinearLimit(), 0.5f);
    // The angular X axis has separate low and high limits, here -20 and 30, while Y and Z take one
    // number each.
    EXPECT_EQ(configurable->LowAngularXLimit(), -20);
    EXPECT_EQ(configurable->HighAngularXLimit(), 30);
    EXPECT_EQ(configurable->AngularYLimit(), 10);
    EXPECT_EQ(configurable->AngularZLimit(), 15);
    EXPECT_EQ(configurable->PositionSpring(), 3);
    EXPECT_EQ(configurable->PositionDamper(), 0.3f);
    EXPECT_EQ(configurable->AngularSpring(), 5);
    EXPECT_EQ(configurable->AngularDamper(), 0.6f);
    EXPECT_EQ(configurable->TargetPosition(), Vector3(0, 0.1f, 0));
    // The text holds three angles in degrees; the component holds the quaternion made from them.
    EXPECT_EQ(configurable->TargetRotation(), Quaternion::Euler(0, 0, 30));
}

TEST_F(ContentFields, ACopiedFigureJoinsThePhysicsAndTheTemplateStaysOut) {
    // The upper body is kinematic so that it stays in place. Were it dynamic, both would fall
    // together with the joint intact, and the height check below would say nothing about the
    // joint.
    GameObject* copy = Build(R"({
        "name": "Pair",
        "components": [{"type": "BoxCollider"}, {"type": "RigidBody", "fields": {"isKinematic": true}}],
        "children": [
            {"name": "Hanging", "transform": {"position": [0, -1.1, 0]},
             "components": [
                {"type": "BoxCollider"},
                {"type": "RigidBody"},
                {"type": "FixedJoint", "fields": {"connectedBody": {"ref": "Pair", "type": "RigidBody"}}}
             ]}
        ]
    })");
    ASSERT_NE(copy, nullptr);
    // 25 steps are half a second. A free body would drop about 1.28 m in that time, far beyond the
    // 0.05 m allowed below, so only a working joint passes.
    StepFixed(25);
    PhysicsSystem& system = PhysicsSystem::Get();
    // Two bodies and one constraint belong to the copy alone. If the template had joined as well,
    // the counts would be 4 and 2.
    EXPECT_EQ(system.BodyCount(), 2);
    EXPECT_EQ(system.ConstraintCount(), 1);
    // Held by the joint rather than falling.
    EXPECT_NEAR(copy->Transform()->Find("Hanging")->Position().y, -1.1f, 0.05f);
    // The template's own components never reached the physics.
    EXPECT_EQ(m_roots.front()->GetComponent<RigidBody>()->Record(), nullptr);
}

TEST_F(ContentFields, UnknownEnumerationNamesAreContentErrors) {
    // Local variables instead of Build, whose EXPECT_TRUE would fail this test on the very error
    // it wants to see.
    std::vector<std::shared_ptr<GameObject>> roots;
    std::string error;
    // The text is valid JSON and the field exists; only the value is wrong. The whole build must
    // report failure instead of falling back to some direction.
    EXPECT_FALSE(Content::BuildText("test/Bad.json", R"({"name": "Bad",
        "components": [{"type": "CapsuleCollider", "fields": {"direction": "W"}}]})", true, roots, error));
    // The message has to name the offending value. The path, the object, the type and the field
    // contain no capital W, so a message listing only those would not pass.
    EXPECT_NE(error.find("W"), std::string::npos) << error;
}
