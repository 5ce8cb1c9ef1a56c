#pragma once
/// The engine's object world: open scenes, the persistent scene, the lifecycle (creation batches, start phase,
/// per-frame phases, enable/disable propagation) and the deferred destruction pass. Engine use only; game code
/// reaches it through GameObject, Component, Scenes and the lookups.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

/// A subsystem's view of the lifecycle: physics, audio and rendering forget what the world removes.
class WorldObserver {
public:
    virtual ~WorldObserver() = default;
    /// A component is leaving the world (destruction pass), after its OnDisable and before its OnDestroy.
    virtual void OnComponentRemoved(Component&) {}
    /// A component's enabled-and-active state changed (after OnEnable / OnDisable).
    virtual void OnComponentActiveChanged(Component&, bool /*active*/) {}
    /// A transform's parent changed.
    virtual void OnParentChanged(Transform&) {}
};

struct SceneData {
    int id = 0;
    int buildIndex = -1;
    std::string name;
    bool loaded = false;
    bool unloading = false;
    std::vector<std::shared_ptr<GameObject>> roots;
};

class World {
public:
    static World& Get();

    /// Drops every scene and object (teardown order: destruction pass over everything) and starts empty.
    void Reset();

    // --- scenes ---
    SceneData* FindScene(int id);
    SceneData& CreateScene(int buildIndex, std::string name);
    void RemoveScene(int id);
    const std::vector<int>& SceneOrder() const { return m_sceneOrder; }
    int ActiveSceneId() const { return m_activeScene; }
    void SetActiveSceneId(int id) { m_activeScene = id; }
    int PersistentSceneId();
    /// The scene new top-level objects go to: the active scene, else the first open scene, else a fresh one.
    int SceneForNewObjects();

    // --- hierarchy ---
    /// Puts a detached root under `sceneId`'s roots (appended).
    void AddRoot(int sceneId, std::shared_ptr<GameObject> root);
    /// Detaches `object` from its parent or scene, returning its owning pointer.
    std::shared_ptr<GameObject> Detach(GameObject& object);
    /// Sets the scene id of a subtree.
    static void SetSceneRecursive(GameObject& object, int sceneId);

    // --- lifecycle ---
    /// Recomputes active-in-hierarchy for `object`'s subtree and delivers creation steps, OnEnable and OnDisable.
    void RefreshActive(GameObject& object);
    /// The creation step of one component added to a live object (Awake, then OnEnable when due).
    void CreateComponent(Component& component);
    /// Drops a component that leaves its object outside the destruction pass (a transform replaced by a rectangle)
    /// from every list and tells the observers, so nothing keeps its address once it is freed.
    void ForgetComponent(Component& component);
    void OnEnabledChanged(Component& component);
    void RunStartPhase();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunInterfacePass();
    void MarkForDestroy(Object& object);
    void RunDestructionPass();
    bool HasPendingDestroys() const { return !m_destroyQueue.empty(); }
    /// Delivers focus, pause or quit to every created component on an active object (quit: every created one).
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void AddObserver(WorldObserver* observer);
    void RemoveObserver(WorldObserver* observer);
    const std::vector<WorldObserver*>& Observers() const { return m_observers; }

    /// All created components in creation order (skipping removed ones). For lookups and subsystems.
    template <class Fn>
    void ForEachCreated(Fn&& fn) const {
        for (Component* c : m_created)
            if (c) fn(*c);
    }
    std::size_t CreatedCount() const { return m_created.size(); }

    /// Visits every object of the open scenes and the persistent scene: scene order, then pre-order.
    void ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& fn) const;

    /// An exception escaping a hook is logged with the component's text; the frame goes on.
    static void Guard(Component& component, const char* hook, const std::function<void()>& fn);

private:
    World() = default;
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void DestroyTree(GameObject& object, std::vector<std::shared_ptr<Object>>& released);
    void DestroyOne(Component& component);
    void Compact();
    template <class Hook>
    void RunPhase(std::vector<Component*>& list, Hook hook);

    // Owned one by one, so references to a scene stay valid while others are opened.
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    std::vector<int> m_sceneOrder;
    int m_nextSceneId = 1;
    int m_activeScene = 0;
    int m_persistentScene = 0;

    std::uint64_t m_creationCounter = 0;
    std::vector<Component*> m_created;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_fixedList, m_updateList, m_lateList, m_interfaceList;
    std::vector<std::shared_ptr<Object>> m_destroyQueue;
    bool m_needsCompact = false;
    std::vector<WorldObserver*> m_observers;
};

} // namespace engine
