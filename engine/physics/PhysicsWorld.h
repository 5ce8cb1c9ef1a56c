#pragma once
/// The Bullet world and its parts (engine use only): collision configuration, dispatcher, broadphase, solver and
/// the discrete dynamics world, with the pair filter and the material callback our rules need. The physics
/// system owns one and decides what goes in; this class only wraps Bullet's plumbing.

#include <functional>
#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;
class btVector3;

namespace engine::physics {

class PhysicsWorld {
public:
    /// Decides whether two objects may ever touch (asked when Bullet first sees their boxes overlap).
    using PairFilter = std::function<bool(const btCollisionObject&, const btCollisionObject&)>;

    /// An empty world with gravity (0, -9.81, 0).
    explicit PhysicsWorld(PairFilter filter);
    /// Takes out whatever is left, then frees Bullet's parts.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The Bullet dynamics world.
    btDiscreteDynamicsWorld& Dynamics() { return *m_world; }
    /// The Bullet dynamics world.
    const btDiscreteDynamicsWorld& Dynamics() const { return *m_world; }
    /// The dispatcher holding the contact manifolds.
    btCollisionDispatcher& Dispatcher() { return *m_dispatcher; }

    /// One Bullet step of exactly `dt` seconds (no sub-stepping, no interpolation).
    void Step(float dt);
    /// World gravity for bodies Bullet steps.
    void SetGravity(const btVector3& gravity);

    /// Adds a body with its filter group and mask.
    void AddBody(btRigidBody& body, int group, int mask);
    /// Takes a body out (its pairs go with it).
    void RemoveBody(btRigidBody& body);
    /// Adds a static or sensing object.
    void AddObject(btCollisionObject& object, int group, int mask);
    /// Takes an object out (its pairs go with it).
    void RemoveObject(btCollisionObject& object);
    /// Makes Bullet see an object's moved pose or new shape before the next query.
    void UpdateBounds(btCollisionObject& object);
    /// Adds a joint constraint.
    void AddConstraint(btTypedConstraint& constraint, bool disableLinkedCollisions);
    /// Takes a joint constraint out.
    void RemoveConstraint(btTypedConstraint& constraint);
    /// Drops the pair (and its contact points) if Bullet holds one.
    void RemovePair(btCollisionObject& a, btCollisionObject& b);
    /// Drops every held pair the filter now refuses.
    void RemoveRefusedPairs();
    /// The box around everything in the world; false when the world is empty.
    bool WorldBounds(btVector3& min, btVector3& max) const;

private:
    struct Filter;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<Filter> m_filter;
};

} // namespace engine::physics
