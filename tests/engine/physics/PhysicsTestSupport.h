#pragma once
/// Shared helpers for the physics tests: a fixture that counts fixed steps, builders for common objects and a
/// recorder component that writes every contact and trigger call it receives as a line of text.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "support/EngineTest.h"

namespace engine::physics {
class BoxCollider;
class RigidBody;
class SphereCollider;
} // namespace engine::physics

namespace physicstest {

/// Appends "<own object>.<Hook>(<other object>)" to a shared list for every call; keeps the last collision.
class CallRecorder : public engine::Component {
public:
    void OnCollisionEnter(const engine::physics::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const engine::physics::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const engine::physics::Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(engine::physics::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::physics::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::physics::Collider& other) override { Note("TriggerExit", other); }

    /// Every line written since the last `Clear`, by every recorder, in call order.
    static std::vector<std::string>& Lines();
    static void Clear() { Lines().clear(); }
    /// How many lines equal `line`.
    static int Count(const std::string& line);

    engine::physics::Collision last;
    int calls = 0;

private:
    void Note(const char* hook, const engine::physics::Collision& c);
    void Note(const char* hook, engine::physics::Collider& other);
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
};

/// Runs whole frames until `steps` fixed steps have run (headless frames run at most one each).
void StepFixed(int steps);
/// A static box (no body).
engine::GameObject* StaticBox(const std::string& name, const engine::Vector3& position, const engine::Vector3& size);
/// A box with a dynamic body.
engine::GameObject* DynamicBox(const std::string& name, const engine::Vector3& position,
                               const engine::Vector3& size = engine::Vector3(1, 1, 1));
/// A sphere with a dynamic body.
engine::GameObject* DynamicSphere(const std::string& name, const engine::Vector3& position, float radius);
/// The floor: a static 40 x 1 x 40 box whose top is at y = 0.
engine::GameObject* Floor();

} // namespace physicstest
