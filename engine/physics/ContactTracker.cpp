/*
 * Turns Bullet's contact manifolds into one record per touching collider pair, compares these with
 * the pairs of the step before, and calls the collision or trigger handlers of the components
 * concerned. Collect fills m_current; Deliver walks it alongside m_pairs, builds a list of events,
 * makes the new map the old one and only then runs handlers. Handlers may therefore remove
 * colliders, which edits m_pairs and m_owed through ColliderLeaving, and StillCurrent checks each
 * event again just before Send. One entered flag per side carries over between steps and decides
 * between enter and stay, and whether an exit is due.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {

namespace {
// Resting solids jitter around zero separation; a pair counts as touching while Bullet keeps a point this close.
constexpr float kSolidSlop = 0.01f;

// Reads the stored preStepVelocity, because after a step Bullet's own velocity already includes
// the collision response. A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderRecord& r) {
    return r.owner ? bullet::FromBt(r.owner->preStepVelocity) : Vector3::Zero();
}

RigidBody* BodyOf(const Collider& c) {
    const ColliderRecord* r = c.Record();
    return r && r->owner ? r->owner->body : nullptr;
}

/// Whether some component could hear calls for this collider: anything on its object or its body's object that
/// is not part of the physics itself. Pure physics objects (ragdoll bones, floors) cost no call building.
bool MayListen(const GameObject* object) {
    if (!object) return false;
    static const ComponentType* const kQuiet[] = {&ComponentType::Of<Transform>(), &ComponentType::Of<Collider>(),
                                                  &ComponentType::Of<RigidBody>(), &ComponentType::Of<Joint>()};
    for (const auto& c : object->Components()) {
        const ComponentType& type = c->Type();
        bool quiet = false;
        // The subclass test makes kinds derived from these four quiet as well, for example a
        // HingeJoint through Joint.
        for (const ComponentType* q : kQuiet) quiet = quiet || type.IsSubclassOf(*q);
        if (!quiet) return true;
    }
    return false;
}

// Looks at the same two objects that Send collects its targets from. Keep both in agreement, or
// events are dropped for components that Send would have reached.
bool HasListener(const Collider& c) {
    if (MayListen(c.GameObject())) return true;
    const RigidBody* body = BodyOf(c);
    return body && body->GameObject() != c.GameObject() && MayListen(body->GameObject());
}
} // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const Resolver& resolve) {
    // A step that was collected but not delivered is overwritten here, so Deliver compares only
    // the latest one.
    m_current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        // Bullet keeps a manifold while the bounding boxes overlap, so one without points means
        // near, not touching.
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Resolved per point, not per manifold: with compound shapes the child index can
            // differ between points, so one manifold can feed several pairs.
            ColliderRecord* r0 = resolve(o0, pt.m_index0);
            ColliderRecord* r1 = resolve(o1, pt.m_index1);
            if (!r0 || !r1 || r0 == r1) continue;
            // Colliders of one body never pair with each other. Two colliders without a body pass
            // this test, since a null owner matches nothing.
            if (r0->owner && r0->owner == r1->owner) continue;
            const bool trigger = r0->trigger || r1->trigger;
            // Distance is negative when shapes overlap. A gap of 0.005 still counts for a solid
            // pair but not for a trigger, which needs 0 or less.
            if (pt.getDistance() > (trigger ? 0.0f : kSolidSlop)) continue;
            // Ordering by id gives a pair the same key whichever body Bullet lists first: ids 7
            // and 3 become key {3, 7}, with collider 3 as side a.
            const bool swap = r0->id > r1->id;
            ColliderRecord* ra = swap ? r1 : r0;
            ColliderRecord* rb = swap ? r0 : r1;
            auto [it, fresh] = m_current.try_emplace(Key{ra->id, rb->id});
            Pair& p = it->second;
            // Later points of the same pair only add to its points; colliders, trigger flag and
            // velocities come from the first.
            if (fresh) {
                p.a = ra->collider;
                p.b = rb->collider;
                p.trigger = trigger;
                p.velocityA = VelocityOf(*ra);
                p.velocityB = VelocityOf(*rb);
            }
            if (!trigger) {
                // Bullet's normal points from body 1 towards body 0; store it towards the lower-id side.
                const btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                // The contact point is the midpoint between the two surface points, so neither
                // side is favoured when they overlap or stand apart.
                const btVector3 at = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                p.points.push_back(PointA{bullet::FromBt(at), bullet::FromBt(n), pt.getDistance()});
            }
        }
    }
    for (auto& [key, p] : m_current) {
        auto it = m_pairs.find(key);
        // A pair that changed between solid and trigger does not inherit its flags, so both sides
        // start again with an enter.
        if (it != m_pairs.end() && it->second.trigger == p.trigger) {
            p.enteredA = it->second.enteredA;
            p.enteredB = it->second.enteredB;
        }
    }
    m_collected = true;
}

bool ContactTracker::AddEvent(std::vector<Event>& events, Kind kind, const Key& key, const Pair& pair,
                              bool selfIsA) const {
    Collider* self = selfIsA ? pair.a : pair.b;
    Collider* other = selfIsA ? pair.b : pair.a;
    if (!HasListener(*self)) return false;
    Event e;
    e.kind = kind;
    e.key = key;
    e.trigger = pair.trigger;
    e.selfIsA = selfIsA;
    e.self = self;
    e.other = other;
    if (!pair.trigger) {
        e.collision.SetOther(other, BodyOf(*other));
        // An exit names only the other collider and its body; contacts and relative velocity
        // describe a touch that has ended.
        if (kind != Kind::Exit) {
            std::vector<ContactPoint> contacts;
            contacts.reserve(pair.points.size());
            for (const PointA& pt : pair.points)
                contacts.emplace_back(pt.point, selfIsA ? pt.normal : -pt.normal, pt.separation, self, other);
            e.collision.SetContacts(std::move(contacts));
            // Relative velocity is the other side's minus the receiver's. With a moving at 2 along
            // x and b at rest, a is told -2 and b is told +2.
            e.collision.SetRelativeVelocity(selfIsA ? pair.velocityB - pair.velocityA
                                                    : pair.velocityA - pair.velocityB);
        }
    }
    events.push_back(std::move(e));
    return true;
}

void ContactTracker::Deliver() {
    // Owed exits keep their departed side's memory alive until they are sent.
    std::vector<Owed> owed = std::move(m_owed);
    // Handlers run below may make colliders leave and append to m_owed; those exits wait for the
    // next Deliver. A moved-from vector has no guaranteed content, hence the clear.
    m_owed.clear();
    std::stable_sort(owed.begin(), owed.end(), [](const Owed& x, const Owed& y) { return x.key < y.key; });

    std::vector<Event> events;
    auto owedIt = owed.begin();
    // Moves one cursor forward through the sorted exits, up to and including the limit, so an owed
    // exit precedes any new enter for the same key. A null limit flushes the rest.
    auto addOwedBefore = [&](const Key* limit) {
        for (; owedIt != owed.end() && (!limit || owedIt->key <= *limit); ++owedIt) {
            Collider* survivor = owedIt->survivor.Get();
            if (!HasListener(*survivor)) continue;
            Event e;
            e.kind = Kind::Exit;
            e.key = owedIt->key;
            e.trigger = owedIt->trigger;
            e.selfIsA = owedIt->survivorIsA;
            e.self = survivor;
            e.other = owedIt->departed.Get();
            if (!owedIt->trigger) e.collision.SetOther(e.other, owedIt->departedBody.Get());
            events.push_back(std::move(e));
        }
    };

    // Without a newly collected step only owed exits go out. Comparing against an empty m_current
    // would wrongly end every pair.
    if (m_collected) {
        // Both maps are ordered by key: one merged walk gives the calls in collider order.
        auto cur = m_current.begin();
        auto old = m_pairs.begin();
        // Example: old keys {1,2}, {1,5} and current keys {1,5}, {2,3} give an exit for {1,2}, a
        // kept pair {1,5}, then an enter for {2,3}. When both iterators stand on the same key,
        // takeOld and takeCur are both false.
        while (cur != m_current.end() || old != m_pairs.end()) {
            const bool takeOld = cur == m_current.end() || (old != m_pairs.end() && old->first < cur->first);
            const bool takeCur = old == m_pairs.end() || (cur != m_current.end() && cur->first < old->first);
            const Key key = takeOld ? old->first : cur->first;
            addOwedBefore(&key);
            if (takeOld) {
                if (old->second.enteredA) AddEvent(events, Kind::Exit, key, old->second, true);
                if (old->second.enteredB) AddEvent(events, Kind::Exit, key, old->second, false);
                ++old;
                continue;
            }
            Pair& p = cur->second;
            bool kept = false;
            if (!takeCur) {
                kept = old->second.trigger == p.trigger;
                if (!kept) {
                    // Same colliders, other kind of pair (a trigger flag flipped): the old pair ends first.
                    if (old->second.enteredA) AddEvent(events, Kind::Exit, key, old->second, true);
                    if (old->second.enteredB) AddEvent(events, Kind::Exit, key, old->second, false);
                }
                ++old;
            }
            // A side nobody could hear counts as entered at once.
            if (!AddEvent(events, kept && p.enteredA ? Kind::Stay : Kind::Enter, key, p, true)) p.enteredA = true;
            // As a result, a component added while the pair already touches hears stay and later
            // exit, without an enter.
            if (!AddEvent(events, kept && p.enteredB ? Kind::Stay : Kind::Enter, key, p, false)) p.enteredB = true;
            ++cur;
        }
        // Must happen before any handler runs: StillCurrent and ColliderLeaving both work on
        // m_pairs and need the new state. The events hold their own contact data, so losing the
        // old map does not affect them.
        m_pairs = std::move(m_current);
        m_current.clear();
        m_collected = false;
    }
    addOwedBefore(nullptr);

    for (const Event& e : events) {
        if (!StillCurrent(e)) continue;
        if (e.kind == Kind::Enter) {
            // The lookup cannot fail, as StillCurrent has just found this key. The flag is set
            // before Send so that a handler removing the other collider still leaves this side
            // owed an exit.
            auto it = m_pairs.find(e.key);
            (e.selfIsA ? it->second.enteredA : it->second.enteredB) = true;
        }
        Send(e);
    }
}

bool ContactTracker::StillCurrent(const Event& e) const {
    const Collider* self = e.self;
    // A receiver that left the world (disabled, deactivated, destroyed) meanwhile hears nothing more.
    if (!self || !self->Record() || self->IsGone()) return false;
    // An exit's pair is normally gone from m_pairs already, so only the receiver matters. Enter
    // and stay need the pair to exist still, with the same trigger flag.
    if (e.kind == Kind::Exit) return true;
    auto it = m_pairs.find(e.key);
    return it != m_pairs.end() && it->second.trigger == e.trigger;
}

void ContactTracker::Send(const Event& e) {
    Collider& self = *e.self;
    GameObject* object = self.GameObject();
    if (!object) return;
    // A copy of the list, whose shared pointers keep the components alive while handlers add or
    // remove some.
    std::vector<std::shared_ptr<Component>> targets = object->Components();
    RigidBody* body = BodyOf(self);
    if (body && body->GameObject() && body->GameObject() != object) {
        const auto& more = body->GameObject()->Components();
        targets.insert(targets.end(), more.begin(), more.end());
    }
    Collider& other = *e.other;
    for (const auto& c : targets) {
        // Tested for each target in turn, because a handler called earlier in this loop may have
        // destroyed a later one.
        if (!c || c->Life().destroyed || !c->Life().awoken) continue;
        Component& target = *c;
        if (e.trigger) {
            switch (e.kind) {
            case Kind::Enter: World::Guard(target, "OnTriggerEnter", [&] { target.OnTriggerEnter(other); }); break;
            case Kind::Stay: World::Guard(target, "OnTriggerStay", [&] { target.OnTriggerStay(other); }); break;
            case Kind::Exit: World::Guard(target, "OnTriggerExit", [&] { target.OnTriggerExit(other); }); break;
            }
        } else {
            switch (e.kind) {
            case Kind::Enter:
                World::Guard(target, "OnCollisionEnter", [&] { target.OnCollisionEnter(e.collision); });
                break;
            case Kind::Stay:
                World::Guard(target, "OnCollisionStay", [&] { target.OnCollisionStay(e.collision); });
                break;
            case Kind::Exit:
                World::Guard(target, "OnCollisionExit", [&] { target.OnCollisionExit(e.collision); });
                break;
            }
        }
    }
}

// Needs the record while its id and owner are still valid. The id can be either half of a key, so
// the whole map is scanned.
void ContactTracker::ColliderLeaving(const ColliderRecord& record) {
    const std::int64_t id = record.id;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const Key& key = it->first;
        if (key.first != id && key.second != id) {
            ++it;
            continue;
        }
        const Pair& p = it->second;
        // If id 3 leaves the pair {3, 7}, side a departs, the survivor is b and survivorIsA is
        // false.
        const bool leavingIsA = key.first == id;
        const bool survivorEntered = leavingIsA ? p.enteredB : p.enteredA;
        if (survivorEntered) {
            Owed o;
            o.key = key;
            o.trigger = p.trigger;
            o.survivorIsA = !leavingIsA;
            o.survivor = Pin<Collider>(leavingIsA ? p.b : p.a);
            o.departed = Pin<Collider>(leavingIsA ? p.a : p.b);
            o.departedObject = Pin<GameObject>(o.departed.Get()->GameObject());
            // Noted now because BodyOf finds a body through the collider's record, which a
            // collider outside the world does not have.
            o.departedBody = record.owner ? record.owner->body : nullptr;
            m_owed.push_back(std::move(o));
        }
        it = m_pairs.erase(it);
    }
    // A survivor leaving too before its owed exit is delivered simply hears nothing (checked at delivery).
}

// Sends no exits, not even owed ones. Pairs that still touch at the next Collect enter anew.
void ContactTracker::Reset() {
    m_pairs.clear();
    m_current.clear();
    m_owed.clear();
    m_collected = false;
}

} // namespace engine::physics
