/*
 * Builds a Bullet dynamics world from its parts, steps it, and forwards objects, constraints and
 * pairs into and out of it. The filter given at construction decides which overlapping boxes
 * become pairs, and the same filter can be put again to pairs already held once its answers have
 * changed. Bullet keeps plain pointers to what is added, so objects and constraints must stay
 * alive until they are taken out or this world is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

struct PhysicsWorld::Filter : btOverlapFilterCallback {
    explicit Filter(PairFilter f) : filter(std::move(f)) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // A proxy without an object behind it is refused, so the filter can take references.
        return a && b && filter(*a, *b);
    }
    PairFilter filter;
};

PhysicsWorld::PhysicsWorld(PairFilter filter) {
    // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, written through on
    // construction: 4 MB touched before the first step. A stage's ragdolls meet in a few hundred pairs at most, and
    // beyond the pools Bullet allocates one by one.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 1024;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    m_config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_config.get());
    m_filter = std::make_unique<Filter>(std::move(filter));
    // With this callback set, Bullet's pair cache no longer compares groups and masks itself; they
    // count for pairing only as far as the filter reads them.
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    // Static colliders only move when their transform does, and the sync refreshes their boxes itself.
    m_world->setForceUpdateAllAabbs(false);
    m_world->setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever the owner left behind must leave before the world goes (Bullet does not own its objects).
    for (int i = m_world->getNumConstraints() - 1; i >= 0; --i) m_world->removeConstraint(m_world->getConstraint(i));
    auto& objects = m_world->getCollisionObjectArray();
    // Counting down keeps the index valid while each removal shrinks the array.
    for (int i = objects.size() - 1; i >= 0; --i) m_world->removeCollisionObject(objects[i]);
    // The world goes first because it holds raw pointers to the solver, broadphase, dispatcher and
    // configuration.
    m_world.reset();
    m_solver.reset();
    m_broadphase.reset();
    m_dispatcher.reset();
    m_config.reset();
}

// Zero sub-steps makes Bullet advance by the whole dt at once: 0.02 moves the world 0.02 s instead
// of being saved up towards a fixed step.
void PhysicsWorld::Step(float dt) { m_world->stepSimulation(dt, 0, dt); }

// Bullet hands the new value on only to bodies awake at this moment; a sleeping one keeps its old
// gravity.
void PhysicsWorld::SetGravity(const btVector3& gravity) { m_world->setGravity(gravity); }

void PhysicsWorld::AddBody(btRigidBody& body, int group, int mask) { m_world->addRigidBody(&body, group, mask); }

void PhysicsWorld::RemoveBody(btRigidBody& body) { m_world->removeRigidBody(&body); }

void PhysicsWorld::AddObject(btCollisionObject& object, int group, int mask) {
    m_world->addCollisionObject(&object, group, mask);
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) { m_world->removeCollisionObject(&object); }

void PhysicsWorld::UpdateBounds(btCollisionObject& object) {
    // An object has a broadphase handle only while it is in the world.
    if (object.getBroadphaseHandle()) m_world->updateSingleAabb(&object);
}

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint, bool disableLinkedCollisions) {
    m_world->addConstraint(&constraint, disableLinkedCollisions);
}

void PhysicsWorld::RemoveConstraint(btTypedConstraint& constraint) { m_world->removeConstraint(&constraint); }

void PhysicsWorld::RemovePair(btCollisionObject& a, btCollisionObject& b) {
    btBroadphaseProxy* pa = a.getBroadphaseHandle();
    btBroadphaseProxy* pb = b.getBroadphaseHandle();
    if (!pa || !pb) return;
    btOverlappingPairCache* cache = m_world->getPairCache();
    if (cache->findPair(pa, pb)) cache->removeOverlappingPair(pa, pb, m_dispatcher.get());
}

void PhysicsWorld::RemoveRefusedPairs() {
    struct Refused : btOverlapCallback {
        explicit Refused(const Filter& f) : filter(f) {}
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true tells Bullet to drop the pair. Pairs the filter has newly allowed are
            // not created here.
            return !filter.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
        const Filter& filter;
    } refused(*m_filter);
    m_world->getPairCache()->processAllOverlappingPairs(&refused, m_dispatcher.get());
}

bool PhysicsWorld::WorldBounds(btVector3& min, btVector3& max) const {
    // An empty broadphase would report a point at the origin, which passes the min/max test below.
    if (m_world->getNumCollisionObjects() == 0) return false;
    m_broadphase->getBroadphaseAabb(min, max);
    return min.x() <= max.x() && min.y() <= max.y() && min.z() <= max.z();
}

} // namespace engine::physics
