#pragma once
/// Turns Bullet's contact points into enter, stay and exit calls (engine use only).
///
/// After each step the touching collider pairs are compared with the previous step's: new pairs enter, kept pairs
/// stay (a sleeping pair keeps its points, so it keeps staying), vanished pairs exit. Calls go out in the order of
/// the pair's collider ids, lower id first; each side's calls reach the collider's object and, when its body sits
/// on another object, that object too, disabled components included. A collider that leaves the world takes its
/// pairs with it at once; the surviving side gets the exit at the next step, and only if it had got the enter.

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace engine {
class GameObject;
}

namespace engine::physics {

class Collider;
class RigidBody;
struct ColliderRecord;

class ContactTracker {
public:
    /// Finds the collider behind a Bullet object (and compound child index), or nullptr.
    using Resolver = std::function<ColliderRecord*(const btCollisionObject*, int childIndex)>;

    /// Reads the touching pairs from the dispatcher's contact points (call right after the step).
    void Collect(btCollisionDispatcher& dispatcher, const Resolver& resolve);
    /// Sends the calls for the last collected step (and the exits owed to survivors).
    void Deliver();
    /// The collider is leaving the world now: its pairs end; survivors that had the enter are owed an exit.
    void ColliderLeaving(const ColliderRecord& record);
    /// Forgets everything.
    void Reset();
    /// Touching pairs after the last step (tests).
    std::size_t PairCount() const { return m_pairs.size(); }

private:
    using Key = std::pair<std::int64_t, std::int64_t>;  // collider ids, lower first
    struct PointA {                                       // a contact point seen from the lower-id side
        Vector3 point, normal;
        float separation;
    };
    struct Pair {
        Collider* a = nullptr;  // valid while both are in the world: a collider leaving takes its pairs along
        Collider* b = nullptr;
        bool trigger = false;
        bool enteredA = false, enteredB = false;
        std::vector<PointA> points;
        Vector3 velocityA, velocityB;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Key key;
        bool trigger;
        bool selfIsA;          // receiver is the lower-id side
        Collider* self;        // memory stays for the whole delivery (freed only by a destruction pass)
        Collider* other;
        Collision collision;   // solid pairs: what the receiver is told
    };
    struct Owed {
        Key key;
        bool trigger;
        bool survivorIsA;
        Pin<Collider> survivor, departed;
        Pin<GameObject> departedObject;
        Ref<RigidBody> departedBody;
    };

    /// Adds the call for one side, unless nothing on that side could hear it (then false).
    bool AddEvent(std::vector<Event>& events, Kind kind, const Key& key, const Pair& pair, bool selfIsA) const;
    void Send(const Event& event);
    bool StillCurrent(const Event& event) const;

    std::map<Key, Pair> m_pairs;    // touching after the last delivered step
    std::map<Key, Pair> m_current;  // collected, not yet delivered
    std::vector<Owed> m_owed;       // exits owed at the next delivery
    bool m_collected = false;
};

} // namespace engine::physics
