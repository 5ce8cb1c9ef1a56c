/*
 * Recycles objects through a static map keyed by object name, so the name an object carries when
 * it comes back decides which pool receives it. `Pull` and `Push` both rely on `NewPrefab`, which
 * goes through `HolderFor` to create or replace the holder before anything is added. `ReservePush`
 * runs a routine on the manager that ends in an ordinary `Push`. `Instance` and the map are static
 * and can outlast a manager, so `Awake` has to run before the operations do anything.
 */
#include "studio/pool/ObjectManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void ObjectManager::Awake() {
    // A reference to a destroyed manager tests false, so a later manager can take over; it must
    // then clear the static map, whose entries belong to the previous holders.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    objectPool.clear();
}

ObjectManager* ObjectManager::Live(const char* operation) {
    ObjectManager* manager = Instance.Get();
    if (!manager || !manager->GameObject()) {
        engine::Log::Warning(std::string("ObjectManager.") + operation + ": no live ObjectManager");
        return nullptr;
    }
    return manager;
}

InstanceSet& ObjectManager::HolderFor(ObjectManager& manager, const std::string& key) {
    // Indexing creates the entry for a new key, with an empty `Parent` that leads into the branch
    // below. The returned reference survives later insertions because `std::map` does not move its
    // elements.
    InstanceSet& set = objectPool[key];
    // A holder destroyed from outside (its objects with it) is made again rather than left dangling.
    if (!set.Parent) {
        engine::GameObject* holder = engine::GameObject::Create(key);
        holder->Transform()->SetParent(manager.Transform(), false);
        set.Parent = holder->Transform();
        set.Instaces.clear();
    }
    return set;
}

void ObjectManager::NewPrefab(const engine::GameObject* prefab, int count) {
    ObjectManager* manager = Live("NewPrefab");
    if (!manager) return;
    if (!prefab) {
        engine::Log::Warning("ObjectManager.NewPrefab: no template");
        return;
    }
    const std::string key = prefab->Name();
    InstanceSet& set = HolderFor(*manager, key);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab, set.Parent.Get());
        if (!copy) continue;
        copy->SetName(key);
        copy->SetActive(false);
        objectPool[key].Instaces.emplace_back(copy);
    }
}

engine::GameObject* ObjectManager::Pull(const engine::GameObject* prefab) {
    ObjectManager* manager = Live("Pull");
    if (!manager) return nullptr;
    if (!prefab) {
        engine::Log::Warning("ObjectManager.Pull: no template");
        return nullptr;
    }
    const std::string key = prefab->Name();
    auto it = objectPool.find(key);
    if (it == objectPool.end() || !it->second.Parent) {
        // Two copies for a name without a holder: one is handed out below and one stays waiting.
        NewPrefab(prefab, 2);
    } else {
        // Objects destroyed while they waited are dropped before the pool counts as empty.
        auto& list = it->second.Instaces;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return !ref; }), list.end());
        if (list.empty()) NewPrefab(prefab, 1);
    }
    auto& list = objectPool[key].Instaces;
    if (list.empty()) return nullptr;
    // The longest waiting object goes first. It leaves the list but is not reparented here, so it
    // remains under the holder until the caller moves it.
    engine::GameObject* instance = list.front().Get();
    list.erase(list.begin());
    if (instance) instance->SetActive(false);
    return instance;
}

void ObjectManager::Push(engine::GameObject* instance) {
    ObjectManager* manager = Live("Push");
    if (!manager || !instance) return;
    const std::string key = instance->Name();
    auto it = objectPool.find(key);
    // A count of 0 makes the holder without copying `instance`.
    if (it == objectPool.end() || !it->second.Parent) NewPrefab(instance, 0);
    InstanceSet& set = objectPool[key];
    // A second entry for the same object would let two `Pull` calls hand it to two users.
    const bool waiting = std::any_of(set.Instaces.begin(), set.Instaces.end(),
                                     [instance](const auto& ref) { return ref.Get() == instance; });
    if (waiting) return;
    set.Instaces.emplace_back(instance);
    instance->Transform()->SetParent(set.Parent.Get());
    instance->SetActive(false);
}

void ObjectManager::ReservePush(engine::GameObject* instance, float time, bool useRealTime) {
    ObjectManager* manager = Live("ReservePush");
    if (!manager) return;
    // The reference lets the routine notice that the object was destroyed during the wait; a raw
    // pointer could not tell.
    manager->StartRoutine(manager->PushRoutine(engine::Ref<engine::GameObject>(instance), time, useRealTime));
}

void ObjectManager::PushList(std::vector<engine::GameObject*>& instances) {
    for (engine::GameObject* instance : instances) Push(instance);
    instances.clear();
}

engine::Routine ObjectManager::PushRoutine(engine::Ref<engine::GameObject> instance, float time, bool useRealTime) {
    co_await (useRealTime ? TimeExtensions::WaitForSecondsRealtime(time) : TimeExtensions::WaitForSeconds(time));
    if (engine::GameObject* alive = instance.Get()) Push(alive);
}

SCOPESHOT_COMPONENT(ObjectManager, engine::Component) {}

} // namespace Ardentix::Standard
