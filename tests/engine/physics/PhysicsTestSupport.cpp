/*
 * Builds small physics scenes and records the contact and trigger calls they produce as lines of
 * text. The recorders share one list, which the fixture empties once the base set-up is done, so a
 * test starts without lines from an earlier one. A test places its objects, runs frames until
 * enough fixed steps have passed, then compares the list or counts equal lines.
 */
#include "PhysicsTestSupport.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using namespace engine;
using namespace engine::physics;

SCOPESHOT_COMPONENT(CallRecorder, Component) {}

// Built on first use and handed out by reference, so appends and clears act on the same list.
std::vector<std::string>& CallRecorder::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

int CallRecorder::Count(const std::string& line) {
    return static_cast<int>(std::count(Lines().begin(), Lines().end(), line));
}

void CallRecorder::Note(const char* hook, const Collision& c) {
    last = c;
    ++calls;
    Lines().push_back(GameObject()->Name() + "." + hook + "(" + (c.GameObject() ? c.GameObject()->Name() : "?") + ")");
}

// Leaves `last` as it was, since a trigger call brings a collider and no collision.
void CallRecorder::Note(const char* hook, Collider& other) {
    ++calls;
    Lines().push_back(GameObject()->Name() + "." + hook + "(" +
                      (other.GameObject() ? other.GameObject()->Name() : "?") + ")");
}

void PhysicsTest::SetUp() {
    EngineTest::SetUp();
    CallRecorder::Clear();
}

// Counts fixed steps, not frames, because a frame may run none. Zero or negative `steps` runs no
// frame.
void StepFixed(int steps) {
    int done = 0;
    while (done < steps) {
        Engine::Frame();
        done += Engine::LastFixedSteps();
    }
}

GameObject* StaticBox(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* g = GameObject::Create(name);
    g->Transform()->SetPosition(position);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
}

GameObject* DynamicBox(const std::string& name, const Vector3& position, const Vector3& size) {
    GameObject* g = StaticBox(name, position, size);
    g->AddComponent<RigidBody>();
    return g;
}

GameObject* DynamicSphere(const std::string& name, const Vector3& position, float radius) {
    GameObject* g = GameObject::Create(name);
    g->Transform()->SetPosition(position);
    g->AddComponent<SphereCollider>()->SetRadius(radius);
    g->AddComponent<RigidBody>();
    return g;
}

// Centre -0.5 plus half the height of 1 gives the top at 0.
GameObject* Floor() { return StaticBox("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40)); }

} // namespace physicstest
