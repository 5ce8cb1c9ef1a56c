#pragma once
/// The studio object pool: inactive copies of object templates wait under one holder object per template name (the
/// holders lie under the manager's object), are handed out on request and taken back, so that frequently spawned
/// objects need not be created and destroyed each time. A pooled object carries exactly its template's name.
/// Every operation is static and does nothing (logged) without a live manager.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Ardentix::Standard {

/// The holder of one template name and the objects waiting in it.
struct InstanceSet {
    engine::Ref<engine::Transform> Parent;
    std::vector<engine::Ref<engine::GameObject>> Instaces;
};

class ObjectManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation.
    inline static engine::Ref<ObjectManager> Instance;
    /// Template name to its holder and waiting objects.
    inline static std::map<std::string, InstanceSet> objectPool;

    /// A second manager makes its own object inactive; the first becomes `Instance` with an empty pool.
    void Awake() override;

    /// Makes sure the holder of `prefab`'s name exists, then adds `count` inactive copies of `prefab` to it.
    static void NewPrefab(const engine::GameObject* prefab, int count);
    /// An inactive pooled object of `prefab`'s name, taken out of the pool (two copies are made for a name never
    /// pooled, one when its pool is empty). The caller places it and makes it active. nullptr without a template.
    static engine::GameObject* Pull(const engine::GameObject* prefab);
    /// Puts `instance` back under the holder of its name, inactive; an object already waiting there stays as it is.
    static void Push(engine::GameObject* instance);
    /// `Push` after `time` seconds (real time when `useRealTime`), unless the object is gone by then.
    static void ReservePush(engine::GameObject* instance, float time, bool useRealTime);
    /// `Push` of each object in order, then empties the list.
    static void PushList(std::vector<engine::GameObject*>& instances);

    /// Waits, then `Push` of the object if it still exists (started by `ReservePush`).
    engine::Routine PushRoutine(engine::Ref<engine::GameObject> instance, float time, bool useRealTime);

private:
    static ObjectManager* Live(const char* operation);
    static InstanceSet& HolderFor(ObjectManager& manager, const std::string& key);
};

} // namespace Ardentix::Standard
