// Ten eleven-bone ragdolls dropped onto a floor, timed over the first 2 s after release (100 fixed steps of
// 0.02 s): the engine's physics step against Bullet stepping the same bodies, joints and floor built by hand.
// The difference is what the engine's glue costs per step (sync, clamps, write-back into the transform
// hierarchy, the pair filter and material callback, contact bookkeeping).
//
// The engine side calls the physics system's FixedStep directly, so no other frame work is timed. Both sides
// build a fresh scene outside the timed region for every run. Bodies never sleep on either side, so every step
// simulates all 110 of them. Before any timing, a parity check builds both scenes and compares every body's mass
// properties, damping, sleep thresholds, sweep settings, shape and pose and every constraint's kind, frames and
// limits, then steps both for 2 s and compares where the bones end up; a mismatch of settings fails the program.
//
// The two sides run in pairs, interleaved, and the ratio is taken per pair (its minimum and median are the figures
// of merit). Run with `--benchmark_min_time=0.01` for a quick check.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::physics::CapsuleDirection;
using engine::physics::PhysicsSystem;
using engine::physics::bullet::ToBt;

constexpr int kFigures = 10;
constexpr int kSteps = 100;  // 2 s
constexpr float kStep = 0.02f;

// Body and surface settings, given explicitly to the engine and mirrored on the Bullet side.
constexpr float kBoneMass = 1.0f;
constexpr float kDrag = 0.0f;
constexpr float kAngularDrag = 0.05f;
constexpr float kFriction = 0.6f;
// The engine's fixed sleep thresholds for every dynamic body (m/s, rad/s).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Bullet has no cap on angular speed; the engine's (7 rad/s by default) is raised out of reach so that both sides
// run the same motion (the clamp itself still runs every engine step).
constexpr float kMaxAngularVelocity = 1000.0f;

const Vector3 kFloorCenter(0, -0.5f, 0);
const Vector3 kFloorSize(40, 1, 40);

// ---------------------------------------------------------------------------------------------------------------
// The figure, in its own upright space around the hips

struct BoneSpec {
    const char* name;
    int parent;      // index of the bone it hangs from, -1 for the hips
    Vector3 offset;  // from the hips, upright
    CapsuleDirection axis;
    float radius;
    float height;
};

struct JointSpec {
    bool hinge;
    int bone;
    int parent;
    Vector3 anchor;  // in the bone's space
    Vector3 axis;    // twist or hinge axis, bone space
    Vector3 swing;   // character joints: swing axis, bone space
    float low, high;  // twist or hinge limits, degrees
    float swing1, swing2;
};

struct FigureSpec {
    std::vector<BoneSpec> bones;
    std::vector<JointSpec> joints;
};

/// Character joints at the spine, neck, shoulders and hips, hinges at the elbows and knees; bones and joints in
/// the order both sides create them (the order Bullet sees them in).
const FigureSpec& Figure() {
    static const FigureSpec figure = [] {
        FigureSpec f;
        f.bones.push_back({"Hips", -1, Vector3(0, 0, 0), CapsuleDirection::X, 0.15f, 0.4f});
        f.bones.push_back({"Spine", 0, Vector3(0, 0.32f, 0), CapsuleDirection::Y, 0.14f, 0.45f});
        f.bones.push_back({"Head", 1, Vector3(0, 0.7f, 0), CapsuleDirection::Y, 0.12f, 0.26f});
        f.joints.push_back({false, 1, 0, Vector3(0, -0.16f, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), -20, 20, 30, 20});
        f.joints.push_back({false, 2, 1, Vector3(0, -0.13f, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), -40, 40, 30, 30});
        for (float side : {-1.0f, 1.0f}) {
            const int upperArm = static_cast<int>(f.bones.size());
            f.bones.push_back({"UpperArm", 1, Vector3(0.36f * side, 0.45f, 0), CapsuleDirection::X, 0.06f, 0.3f});
            f.bones.push_back(
                {"LowerArm", upperArm, Vector3(0.68f * side, 0.45f, 0), CapsuleDirection::X, 0.05f, 0.3f});
            f.bones.push_back({"UpperLeg", 0, Vector3(0.1f * side, -0.32f, 0), CapsuleDirection::Y, 0.08f, 0.45f});
            f.bones.push_back({"LowerLeg", upperArm + 2, Vector3(0.1f * side, -0.78f, 0), CapsuleDirection::Y, 0.07f,
                               0.45f});
            f.joints.push_back({false, upperArm, 1, Vector3(-0.16f * side, 0, 0), Vector3(side, 0, 0),
                                Vector3(0, 1, 0), -30, 30, 60, 60});
            // Elbows bend forwards: a positive turn about +Y for the left arm (along -X), negative for the right.
            f.joints.push_back({true, upperArm + 1, upperArm, Vector3(-0.16f * side, 0, 0), Vector3(0, 1, 0),
                                Vector3(0, 1, 0), side < 0 ? 0.0f : -120.0f, side < 0 ? 120.0f : 0.0f, 0, 0});
            f.joints.push_back({false, upperArm + 2, 0, Vector3(0, 0.22f, 0), Vector3(0, -1, 0), Vector3(1, 0, 0),
                                -20, 20, 60, 30});
            // Knees bend backwards.
            f.joints.push_back({true, upperArm + 3, upperArm + 2, Vector3(0, 0.23f, 0), Vector3(1, 0, 0),
                                Vector3(0, 1, 0), 0, 120, 0, 0});
        }
        return f;
    }();
    return figure;
}

/// Where figure `k` is released: a 5 x 2 grid 3 m apart, hips between 1 and 1.45 m up, laid face down and
/// turned a different way each, so they land at different moments and on different limbs.
void ReleasePose(int k, Vector3& hips, Quaternion& rotation) {
    hips = Vector3(-6.0f + 3.0f * static_cast<float>(k % 5), 1.0f + 0.05f * static_cast<float>(k),
                   -1.5f + 3.0f * static_cast<float>(k / 5));
    rotation = Quaternion::Euler(90, 36.0f * static_cast<float>(k), 0);
}

// ---------------------------------------------------------------------------------------------------------------
// What the engine derives from those settings, rebuilt by hand for the Bullet side

/// The engine's drag rule (velocity × max(0, 1 − drag·dt) per fixed step) as Bullet's per-second damping.
float DampingFor(float drag) {
    const float keep = std::max(0.0f, 1.0f - std::max(0.0f, drag) * kStep);
    return 1.0f - std::pow(keep, 1.0f / kStep);
}

btCollisionShape* CapsuleShape(const BoneSpec& b) {
    const float straight = 2.0f * std::max(0.0f, b.height * 0.5f - b.radius);
    switch (b.axis) {
    case CapsuleDirection::X: return new btCapsuleShapeX(b.radius, straight);
    case CapsuleDirection::Z: return new btCapsuleShapeZ(b.radius, straight);
    default: return new btCapsuleShape(b.radius, straight);
    }
}

/// The engine's sweep settings for a continuous body: sweep when a step moves it more than half its thinnest
/// size, with a sphere half that size.
void SweepSettings(const btCollisionShape& shape, float& threshold, float& radius) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 h = (hi - lo) * 0.5f;
    threshold = std::max(0.001f, std::min(h.x(), std::min(h.y(), h.z())));
    radius = threshold * 0.5f;
}

/// Joint frames in each body's frame, as the engine takes them from the poses at the first step: columns
/// (axis, swing axis made perpendicular, their cross product), at the anchor; hinges put their axis in z.
void JointFrames(const JointSpec& j, const btTransform& own, const btTransform& connected, btTransform& frameOwn,
                 btTransform& frameConnected) {
    const Quaternion r = engine::physics::bullet::FromBt(own.getRotation());
    const Vector3 a = (r * j.axis).Normalized();
    Vector3 s = r * (j.hinge ? Vector3::Up() : j.swing);
    s = s - a * Vector3::Dot(s, a);
    if (s.Magnitude() < 1e-4f) s = Vector3::AnyPerpendicular(a);
    s = s.Normalized();
    const Vector3 c = Vector3::Cross(a, s);
    const btMatrix3x3 basis(a.x, s.x, c.x, a.y, s.y, c.y, a.z, s.z, c.z);
    const btTransform frameWorld(basis, own * ToBt(j.anchor));
    btTransform perm = btTransform::getIdentity();
    if (j.hinge) perm.setBasis(btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0));
    frameOwn = own.inverse() * frameWorld * perm;
    frameConnected = connected.inverse() * frameWorld * perm;
}

btTypedConstraint* MakeConstraint(const JointSpec& j, btRigidBody& own, btRigidBody& connected,
                                  const btTransform& frameOwn, const btTransform& frameConnected) {
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    if (j.hinge) {
        auto* h = new btHingeConstraint(own, connected, frameOwn, frameConnected, false);
        h->setLimit(j.low * kDeg, j.high * kDeg);
        return h;
    }
    auto* c = new btGeneric6DofSpring2Constraint(own, connected, frameOwn, frameConnected, RO_XYZ);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    c->setAngularLowerLimit(btVector3(j.low, -j.swing1, -j.swing2) * kDeg);
    c->setAngularUpperLimit(btVector3(j.high, j.swing1, j.swing2) * kDeg);
    return c;
}

// ---------------------------------------------------------------------------------------------------------------
// The Bullet side

struct RawScene {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btCollisionShape> floorShape;
    std::unique_ptr<btCollisionObject> floor;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;

    RawScene() = default;
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;
    ~RawScene() {
        // Bullet does not own what is in its world: everything leaves before the parts are freed.
        if (!world) return;
        for (auto& c : constraints) world->removeConstraint(c.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
        if (floor) world->removeCollisionObject(floor.get());
    }

    void Step() { world->stepSimulation(kStep, 0, kStep); }
};

/// The same world, floor, bones and joints as the engine builds, in the same order. `like` is an engine world:
/// its solver, dispatch and bounds-update settings are copied, so a change there reaches both sides.
std::unique_ptr<RawScene> BuildRawScene(bool continuous, btDiscreteDynamicsWorld& like) {
    auto s = std::make_unique<RawScene>();
    s->config = std::make_unique<btDefaultCollisionConfiguration>();
    s->dispatcher = std::make_unique<btCollisionDispatcher>(s->config.get());
    s->broadphase = std::make_unique<btDbvtBroadphase>();
    s->solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    s->world = std::make_unique<btDiscreteDynamicsWorld>(s->dispatcher.get(), s->broadphase.get(), s->solver.get(),
                                                         s->config.get());
    s->world->getSolverInfo() = like.getSolverInfo();
    s->world->getDispatchInfo() = like.getDispatchInfo();
    s->world->setForceUpdateAllAabbs(like.getForceUpdateAllAabbs());
    s->world->setGravity(like.getGravity());

    // Bullet multiplies the two objects' frictions; the engine averages the two colliders'. Both sides have the
    // same friction everywhere, so its square root here gives the same pair friction without a callback.
    const float friction = std::sqrt(kFriction);
    // Default layer: group bit 0, colliding with every layer.
    constexpr int kGroup = 1, kMask = -1;

    s->floorShape = std::make_unique<btBoxShape>(ToBt(kFloorSize * 0.5f));
    s->floor = std::make_unique<btCollisionObject>();
    s->floor->setCollisionShape(s->floorShape.get());
    s->floor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    s->floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(kFloorCenter)));
    s->floor->setFriction(friction);
    s->floor->setRestitution(0);
    s->world->addCollisionObject(s->floor.get(), kGroup, kMask);

    const FigureSpec& fig = Figure();
    for (int k = 0; k < kFigures; ++k) {
        Vector3 hips;
        Quaternion rotation;
        ReleasePose(k, hips, rotation);
        for (const BoneSpec& b : fig.bones) {
            btCollisionShape* shape = CapsuleShape(b);
            s->shapes.emplace_back(shape);
            btVector3 inertia;
            shape->calculateLocalInertia(kBoneMass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(kBoneMass, nullptr, shape, inertia);
            auto rb = std::make_unique<btRigidBody>(info);
            rb->setCenterOfMassTransform(btTransform(ToBt(rotation), ToBt(hips + rotation * b.offset)));
            rb->setDamping(DampingFor(kDrag), DampingFor(kAngularDrag));
            rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
            rb->setFriction(friction);
            rb->setRestitution(0);
            if (continuous) {
                float threshold, radius;
                SweepSettings(*shape, threshold, radius);
                rb->setCcdMotionThreshold(threshold);
                rb->setCcdSweptSphereRadius(radius);
            }
            s->world->addRigidBody(rb.get(), kGroup, kMask);
            rb->forceActivationState(DISABLE_DEACTIVATION);
            s->bodies.push_back(std::move(rb));
        }
    }
    const std::size_t perFigure = fig.bones.size();
    for (int k = 0; k < kFigures; ++k) {
        const std::size_t base = static_cast<std::size_t>(k) * perFigure;
        for (const JointSpec& j : fig.joints) {
            btRigidBody& own = *s->bodies[base + static_cast<std::size_t>(j.bone)];
            btRigidBody& connected = *s->bodies[base + static_cast<std::size_t>(j.parent)];
            btTransform frameOwn, frameConnected;
            JointFrames(j, own.getWorldTransform(), connected.getWorldTransform(), frameOwn, frameConnected);
            btTypedConstraint* c = MakeConstraint(j, own, connected, frameOwn, frameConnected);
            s->world->addConstraint(c, true);  // linked bones do not collide
            s->constraints.emplace_back(c);
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------------------------------
// The engine side

struct EngineScene {
    std::vector<engine::physics::RigidBody*> bodies;
    std::vector<engine::physics::Joint*> joints;
};

/// A fresh engine world with the floor and the figures: each bone its own object with a capsule and a body,
/// a child of the bone it hangs from. The bodies are in Bullet and awake for good when this returns; the joints
/// are made by the first step, as the engine always does.
EngineScene BuildEngineScene(bool continuous) {
    using namespace engine::physics;
    engine::Engine::ResetForTests();
    EngineScene scene;
    GameObject* floor = GameObject::Create("Floor");
    floor->Transform()->SetPosition(kFloorCenter);
    auto* box = floor->AddComponent<BoxCollider>();
    box->SetSize(kFloorSize);
    box->SetFriction(kFriction);
    box->SetBounciness(0);

    const FigureSpec& fig = Figure();
    for (int k = 0; k < kFigures; ++k) {
        Vector3 hips;
        Quaternion rotation;
        ReleasePose(k, hips, rotation);
        std::vector<GameObject*> bones;
        for (const BoneSpec& b : fig.bones) {
            GameObject* g = GameObject::Create(b.name);
            g->Transform()->SetPosition(hips + b.offset);
            if (b.parent >= 0) g->Transform()->SetParent(bones[static_cast<std::size_t>(b.parent)]->Transform());
            auto* capsule = g->AddComponent<CapsuleCollider>();
            capsule->SetDirection(b.axis);
            capsule->SetRadius(b.radius);
            capsule->SetHeight(b.height);
            capsule->SetFriction(kFriction);
            capsule->SetBounciness(0);
            auto* body = g->AddComponent<RigidBody>();
            body->SetMass(kBoneMass);
            body->SetDrag(kDrag);
            body->SetAngularDrag(kAngularDrag);
            body->SetContinuous(continuous);
            body->SetMaxAngularVelocity(kMaxAngularVelocity);
            bones.push_back(g);
            scene.bodies.push_back(body);
        }
        const std::size_t base = scene.bodies.size() - fig.bones.size();
        for (const JointSpec& j : fig.joints) {
            GameObject* g = bones[static_cast<std::size_t>(j.bone)];
            RigidBody* connected = scene.bodies[base + static_cast<std::size_t>(j.parent)];
            Joint* joint = nullptr;
            if (j.hinge) {
                auto* h = g->AddComponent<HingeJoint>();
                h->SetUseLimits(true);
                h->SetLimits(j.low, j.high);
                joint = h;
            } else {
                auto* c = g->AddComponent<CharacterJoint>();
                c->SetSwingAxis(j.swing);
                c->SetTwistLimits(j.low, j.high);
                c->SetSwing1Limit(j.swing1);
                c->SetSwing2Limit(j.swing2);
                joint = c;
            }
            joint->SetConnectedBody(connected);
            joint->SetAnchor(j.anchor);
            joint->SetAxis(j.axis);
            scene.joints.push_back(joint);
        }
        // Built upright; the whole figure turns with its hips.
        bones.front()->Transform()->SetRotation(rotation);
    }
    PhysicsSystem::Get().Prepare();
    // The body API has sleep and wake but no "never sleep"; the bench reaches the Bullet body for it.
    for (RigidBody* body : scene.bodies)
        if (BodyRecord* record = body->Record(); record && record->rb)
            record->rb->forceActivationState(DISABLE_DEACTIVATION);
    return scene;
}

btRigidBody* NativeBody(const engine::physics::RigidBody& body) {
    engine::physics::BodyRecord* record = body.Record();
    return record ? record->rb.get() : nullptr;
}

int ContactPoints(btCollisionDispatcher& dispatcher) {
    int points = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        points += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
    return points;
}

// ---------------------------------------------------------------------------------------------------------------
// Parity: the two sides simulate the same thing

struct Mismatch {
    bool any = false;
    void Check(bool ok, const std::string& what) {
        if (ok) return;
        if (!any) std::fprintf(stderr, "PhysicsRagdolls: the two sides differ:\n");
        std::fprintf(stderr, "  %s\n", what.c_str());
        any = true;
    }
};

bool Close(float a, float b, float tolerance = 1e-5f) {
    return std::fabs(a - b) <= tolerance * std::max(1.0f, std::fabs(a));
}
bool Close(const btVector3& a, const btVector3& b, float tolerance = 1e-5f) { return (a - b).length() <= tolerance; }
bool Close(const btTransform& a, const btTransform& b, float tolerance = 1e-4f) {
    if (!Close(a.getOrigin(), b.getOrigin(), tolerance)) return false;
    for (int r = 0; r < 3; ++r)
        if (!Close(a.getBasis()[r], b.getBasis()[r], tolerance)) return false;
    return true;
}

void CompareBodies(const btRigidBody& e, const btRigidBody& r, const std::string& name, Mismatch& m) {
    m.Check(Close(e.getInvMass(), r.getInvMass()), name + ": mass");
    m.Check(Close(e.getLocalInertia(), r.getLocalInertia()), name + ": inertia");
    m.Check(Close(e.getLinearDamping(), r.getLinearDamping()), name + ": linear damping");
    m.Check(Close(e.getAngularDamping(), r.getAngularDamping()), name + ": angular damping");
    m.Check(Close(e.getLinearSleepingThreshold(), r.getLinearSleepingThreshold()), name + ": linear sleep threshold");
    m.Check(Close(e.getAngularSleepingThreshold(), r.getAngularSleepingThreshold()),
            name + ": angular sleep threshold");
    m.Check(Close(e.getCcdMotionThreshold(), r.getCcdMotionThreshold()), name + ": sweep threshold");
    m.Check(Close(e.getCcdSweptSphereRadius(), r.getCcdSweptSphereRadius()), name + ": sweep radius");
    m.Check(e.getActivationState() == DISABLE_DEACTIVATION && r.getActivationState() == DISABLE_DEACTIVATION,
            name + ": deactivation not disabled");
    m.Check(Close(e.getGravity(), r.getGravity()), name + ": gravity");
    m.Check(Close(e.getLinearFactor(), r.getLinearFactor()) && Close(e.getAngularFactor(), r.getAngularFactor()),
            name + ": free axes");
    m.Check(Close(e.getCenterOfMassTransform(), r.getCenterOfMassTransform()), name + ": pose");
    const btCollisionShape* es = e.getCollisionShape();
    const btCollisionShape* rs = r.getCollisionShape();
    const bool capsules = es && rs && es->getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
                          rs->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    m.Check(capsules, name + ": not both capsules");
    if (capsules) {
        const auto* ec = static_cast<const btCapsuleShape*>(es);
        const auto* rc = static_cast<const btCapsuleShape*>(rs);
        m.Check(ec->getUpAxis() == rc->getUpAxis() && Close(ec->getRadius(), rc->getRadius()) &&
                    Close(ec->getHalfHeight(), rc->getHalfHeight()) && Close(ec->getMargin(), rc->getMargin()),
                name + ": capsule size");
    }
}

void CompareConstraints(btTypedConstraint* e, btTypedConstraint* r, const std::string& name, Mismatch& m) {
    m.Check(e && r && e->getConstraintType() == r->getConstraintType(), name + ": constraint kind");
    if (!e || !r || e->getConstraintType() != r->getConstraintType()) return;
    if (auto* eh = dynamic_cast<btHingeConstraint*>(e)) {
        auto* rh = static_cast<btHingeConstraint*>(r);
        m.Check(Close(eh->getAFrame(), rh->getAFrame()) && Close(eh->getBFrame(), rh->getBFrame()), name + ": frames");
        m.Check(Close(eh->getLowerLimit(), rh->getLowerLimit()) && Close(eh->getUpperLimit(), rh->getUpperLimit()),
                name + ": hinge limits");
    } else if (auto* ed = dynamic_cast<btGeneric6DofSpring2Constraint*>(e)) {
        auto* rd = static_cast<btGeneric6DofSpring2Constraint*>(r);
        m.Check(Close(ed->getFrameOffsetA(), rd->getFrameOffsetA()) &&
                    Close(ed->getFrameOffsetB(), rd->getFrameOffsetB()),
                name + ": frames");
        btVector3 el, eu, rl, ru;
        ed->getAngularLowerLimit(el);
        ed->getAngularUpperLimit(eu);
        rd->getAngularLowerLimit(rl);
        rd->getAngularUpperLimit(ru);
        m.Check(Close(el, rl) && Close(eu, ru), name + ": angular limits");
        ed->getLinearLowerLimit(el);
        ed->getLinearUpperLimit(eu);
        rd->getLinearLowerLimit(rl);
        rd->getLinearUpperLimit(ru);
        m.Check(Close(el, rl) && Close(eu, ru), name + ": linear limits");
    } else {
        m.Check(false, name + ": unexpected constraint kind");
    }
}

/// Builds both scenes, compares what Bullet holds on each side, then steps both through the timed window and
/// reports how far apart the bones end up. False when a setting differs.
bool CheckParity(bool continuous) {
    Mismatch m;
    const std::string tag = continuous ? "[ccd] " : "";
    EngineScene es = BuildEngineScene(continuous);
    btDiscreteDynamicsWorld& ew = PhysicsSystem::Get().NativeWorld().Dynamics();
    std::unique_ptr<RawScene> rs = BuildRawScene(continuous, ew);

    m.Check(es.bodies.size() == rs->bodies.size(), tag + "body count");
    m.Check(ew.getNumCollisionObjects() == rs->world->getNumCollisionObjects(), tag + "object count");
    m.Check(ew.getSolverInfo().m_numIterations == rs->world->getSolverInfo().m_numIterations, tag + "iterations");
    m.Check(ew.getSolverInfo().m_splitImpulse == rs->world->getSolverInfo().m_splitImpulse, tag + "split impulse");
    m.Check(ew.getDispatchInfo().m_useContinuous == rs->world->getDispatchInfo().m_useContinuous,
            tag + "continuous dispatch");
    m.Check(ew.getForceUpdateAllAabbs() == rs->world->getForceUpdateAllAabbs(), tag + "bounds updates");
    m.Check(Close(ew.getGravity(), rs->world->getGravity()), tag + "gravity");
    if (m.any) return false;
    for (std::size_t i = 0; i < es.bodies.size(); ++i) {
        const btRigidBody* e = NativeBody(*es.bodies[i]);
        const std::string name = tag + "body " + std::to_string(i);
        m.Check(e != nullptr, name + ": not in the engine's world");
        if (e) CompareBodies(*e, *rs->bodies[i], name, m);
    }

    PhysicsSystem::Get().FixedStep();
    rs->Step();
    m.Check(ew.getNumConstraints() == rs->world->getNumConstraints(), tag + "constraint count");
    for (std::size_t i = 0; i < es.joints.size() && i < rs->constraints.size(); ++i)
        CompareConstraints(es.joints[i]->NativeConstraint(), rs->constraints[i].get(),
                           tag + "joint " + std::to_string(i), m);

    for (int step = 1; step < kSteps; ++step) {
        PhysicsSystem::Get().FixedStep();
        rs->Step();
    }
    float gap = 0;
    for (std::size_t i = 0; i < es.bodies.size(); ++i) {
        const btRigidBody* e = NativeBody(*es.bodies[i]);
        if (!e) continue;
        gap = std::max(gap, (e->getCenterOfMassPosition() - rs->bodies[i]->getCenterOfMassPosition()).length());
    }
    std::printf("%sparity: %zu bodies, %d joints, %d / %d contact points (engine / Bullet) after %.1f s, bones at "
                "most %.4f m apart\n",
                tag.c_str(), es.bodies.size(), ew.getNumConstraints(),
                ContactPoints(PhysicsSystem::Get().NativeWorld().Dispatcher()), ContactPoints(*rs->dispatcher),
                kSteps * kStep, gap);
    rs.reset();
    engine::Engine::ResetForTests();
    return !m.any;
}

// ---------------------------------------------------------------------------------------------------------------
// The benchmarks

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// Each iteration is one pair: the engine's 2 s and Bullet's 2 s of the same scene, back to back (which side goes
/// first alternates), so that a change in the machine's load falls on both sides of a pair. The iteration time is the
/// engine's; the counters give both sides' medians and the ratio per pair, its minimum and its median.
void EngineAgainstBullet(benchmark::State& state) {
    const bool continuous = state.range(0) != 0;
    using Clock = std::chrono::steady_clock;
    std::vector<double> engineMs, bulletMs, ratios;
    int engineContacts = 0, bulletContacts = 0;
    auto runEngine = [&] {
        EngineScene scene = BuildEngineScene(continuous);
        const auto start = Clock::now();
        for (int step = 0; step < kSteps; ++step) PhysicsSystem::Get().FixedStep();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        engineContacts = ContactPoints(PhysicsSystem::Get().NativeWorld().Dispatcher());
        benchmark::DoNotOptimize(scene.bodies.front()->Transform()->Position());
        engine::Engine::ResetForTests();
        return ms;
    };
    auto runBullet = [&] {
        engine::Engine::ResetForTests();
        btDiscreteDynamicsWorld& like = PhysicsSystem::Get().NativeWorld().Dynamics();
        std::unique_ptr<RawScene> scene = BuildRawScene(continuous, like);
        const auto start = Clock::now();
        for (int step = 0; step < kSteps; ++step) scene->Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        bulletContacts = ContactPoints(*scene->dispatcher);
        benchmark::DoNotOptimize(scene->bodies.front()->getWorldTransform());
        return ms;
    };
    for (auto _ : state) {
        double e = 0, b = 0;
        if (ratios.size() % 2 == 0) {
            e = runEngine();
            b = runBullet();
        } else {
            b = runBullet();
            e = runEngine();
        }
        engineMs.push_back(e);
        bulletMs.push_back(b);
        ratios.push_back(b > 0 ? e / b : 0);
        state.SetIterationTime(e / 1000.0);
    }
    engine::Engine::ResetForTests();
    state.counters["engine_ms"] = Median(engineMs);
    state.counters["bullet_ms"] = Median(bulletMs);
    state.counters["ratio_min"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = Median(ratios);
    state.counters["contacts_engine"] = engineContacts;
    state.counters["contacts_bullet"] = bulletContacts;
}
BENCHMARK(EngineAgainstBullet)->ArgName("ccd")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const bool same = CheckParity(false) && CheckParity(true);
    if (!same) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
