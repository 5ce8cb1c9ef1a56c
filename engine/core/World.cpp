#include "engine/core/World.h"

#include <malloc.h>

#include <algorithm>
#include <exception>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

SceneData* World::FindScene(int id) {
    for (auto& s : m_scenes)
        if (s->id == id) return s.get();
    return nullptr;
}

SceneData& World::CreateScene(int buildIndex, std::string name) {
    auto data = std::make_unique<SceneData>();
    data->id = m_nextSceneId++;
    data->buildIndex = buildIndex;
    data->name = std::move(name);
    m_scenes.push_back(std::move(data));
    if (buildIndex != -2) m_sceneOrder.push_back(m_scenes.back()->id);
    return *m_scenes.back();
}

void World::RemoveScene(int id) {
    m_sceneOrder.erase(std::remove(m_sceneOrder.begin(), m_sceneOrder.end(), id), m_sceneOrder.end());
    m_scenes.erase(std::remove_if(m_scenes.begin(), m_scenes.end(),
                                  [id](const std::unique_ptr<SceneData>& s) { return s->id == id; }),
                   m_scenes.end());
    if (m_activeScene == id) m_activeScene = 0;
    // A scene's objects went in the destruction pass before this: the allocator keeps their pages unless asked, so
    // a run that loads stage after stage would grow by what each one scattered in its heap.
    ::malloc_trim(0);
}

int World::PersistentSceneId() {
    if (!m_persistentScene) {
        // The persistent scene is not in the opening order: it is never listed, but it joins frames and lookups.
        SceneData& s = CreateScene(-2, "Persistent");
        s.buildIndex = -1;
        s.loaded = true;
        m_persistentScene = s.id;
    }
    return m_persistentScene;
}

int World::SceneForNewObjects() {
    if (m_activeScene && FindScene(m_activeScene)) return m_activeScene;
    for (int id : m_sceneOrder)
        if (FindScene(id)->loaded) return id;
    SceneData& s = CreateScene(-1, "Untitled");
    s.loaded = true;
    m_activeScene = s.id;
    return s.id;
}

void World::SetSceneRecursive(GameObject& object, int sceneId) {
    object.SetSceneIdRaw(sceneId);
    for (auto& child : object.Children()) SetSceneRecursive(*child, sceneId);
}

void World::AddRoot(int sceneId, std::shared_ptr<GameObject> root) {
    SceneData* scene = FindScene(sceneId);
    if (!scene) return;
    SetSceneRecursive(*root, sceneId);
    root->SetParentRaw(nullptr);
    scene->roots.push_back(std::move(root));
}

std::shared_ptr<GameObject> World::Detach(GameObject& object) {
    std::shared_ptr<GameObject> owned;
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &object) {
                owned = *it;
                list.erase(it);
                return;
            }
    };
    if (GameObject* parent = object.ParentObject()) take(parent->MutableChildren());
    else if (SceneData* scene = FindScene(object.SceneId())) take(scene->roots);
    object.SetParentRaw(nullptr);
    return owned;
}

void World::ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& fn) const {
    auto visit = [&](const SceneData& s) {
        // Copy the roots: a visitor may create objects.
        const auto roots = s.roots;
        for (const auto& root : roots) {
            if (!includeInactive && !root->ActiveInHierarchy()) continue;
            root->VisitSubtree(includeInactive, [&](GameObject* g) { fn(*g); });
        }
    };
    for (int id : m_sceneOrder)
        for (const auto& s : m_scenes)
            if (s->id == id) visit(*s);
    for (const auto& s : m_scenes)
        if (s->id == m_persistentScene) visit(*s);
}

// ---------------------------------------------------------------------------------------------------------------
// Lifecycle

void World::Guard(Component& component, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + hook + " of " + component.ToString() + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("exception in ") + hook + " of " + component.ToString());
    }
}

static bool ParentActive(const GameObject& object) {
    const GameObject* parent = object.ParentObject();
    return parent ? parent->ActiveInHierarchy() : !object.IsTemplate();
}

void World::RefreshActive(GameObject& object) {
    if (object.IsTemplate()) return;
    const bool shouldBe = object.ActiveSelf() && ParentActive(object);
    if (shouldBe == object.ActiveInHierarchy()) return;
    if (shouldBe) Activate(object);
    else Deactivate(object);
}

void World::Activate(GameObject& root) {
    // Flags first for the whole subtree, so creation steps see the final state of their children.
    std::vector<GameObject*> order;
    struct Mark {
        static void Run(GameObject& g, std::vector<GameObject*>& order) {
            g.SetActiveInHierarchyRaw(true);
            order.push_back(&g);
            for (auto& child : g.Children())
                if (child->ActiveSelf() && !child->ActiveInHierarchy()) Run(*child, order);
        }
    };
    Mark::Run(root, order);
    // Keep the subtree alive while hooks run: a creation step may destroy or detach objects.
    std::vector<std::shared_ptr<Object>> keep;
    keep.reserve(order.size());
    for (GameObject* g : order) keep.push_back(g->shared_from_this());

    for (GameObject* g : order) {
        if (!g->ActiveInHierarchy()) continue;  // deactivated by an earlier creation step of this batch
        // Index loop: a creation step may add components, which then get their own steps inside AddComponent.
        for (std::size_t i = 0; i < g->Components().size(); ++i) {
            if (!g->ActiveInHierarchy()) break;
            std::shared_ptr<Component> c = g->Components()[i];
            if (c->Life().destroyed) continue;
            if (!c->Life().awoken) CreateComponent(*c);
            else if (c->Enabled() && !c->Life().enabledEffective) DeliverEnable(*c);
        }
    }
}

void World::Deactivate(GameObject& root) {
    std::vector<GameObject*> order;
    struct Mark {
        static void Run(GameObject& g, std::vector<GameObject*>& order) {
            g.SetActiveInHierarchyRaw(false);
            order.push_back(&g);
            for (auto& child : g.Children())
                if (child->ActiveInHierarchy()) Run(*child, order);
        }
    };
    Mark::Run(root, order);
    std::vector<std::shared_ptr<Object>> keep;
    for (GameObject* g : order) keep.push_back(g->shared_from_this());
    for (GameObject* g : order) {
        for (std::size_t i = 0; i < g->Components().size(); ++i) {
            std::shared_ptr<Component> c = g->Components()[i];
            if (c->Life().enabledEffective) DeliverDisable(*c);
            // Leaving the active hierarchy stops the component's routines; disabling alone does not.
            if (c->Life().awoken) Routines::StopOwnedBy(c.get());
        }
    }
}

void World::CreateComponent(Component& c) {
    auto& life = c.Life();
    if (life.awoken || life.destroyed) return;
    life.awoken = true;
    life.creationOrder = ++m_creationCounter;
    m_created.push_back(&c);
    const HookFlags& hooks = c.Type().Hooks();
    if (hooks.fixedUpdate) m_fixedList.push_back(&c);
    if (hooks.update) m_updateList.push_back(&c);
    if (hooks.lateUpdate) m_lateList.push_back(&c);
    if (hooks.interfacePass) m_interfaceList.push_back(&c);
    m_startQueue.push_back(&c);
    life.inStartQueue = true;
    auto keep = c.shared_from_this();
    Guard(c, "Awake", [&] { c.Awake(); });
    // A creation step that deactivated its object (or destroyed/disabled itself) gets no OnEnable.
    GameObject* g = c.GameObject();
    if (!life.destroyMarked && c.Enabled() && g && g->ActiveInHierarchy() && !life.enabledEffective)
        DeliverEnable(c);
}

void World::ForgetComponent(Component& c) {
    for (WorldObserver* o : m_observers) o->OnComponentRemoved(c);
    for (auto* list : {&m_created, &m_fixedList, &m_updateList, &m_lateList, &m_interfaceList, &m_startQueue})
        list->erase(std::remove(list->begin(), list->end(), &c), list->end());
}

void World::DeliverEnable(Component& c) {
    c.Life().enabledEffective = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    for (WorldObserver* o : m_observers) o->OnComponentActiveChanged(c, true);
}

void World::DeliverDisable(Component& c) {
    c.Life().enabledEffective = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
    for (WorldObserver* o : m_observers) o->OnComponentActiveChanged(c, false);
}

void World::OnEnabledChanged(Component& c) {
    GameObject* g = c.GameObject();
    if (!g || g->IsTemplate() || !c.Life().awoken || c.Life().destroyed) return;
    const bool should = c.Enabled() && g->ActiveInHierarchy();
    if (should && !c.Life().enabledEffective) DeliverEnable(c);
    else if (!should && c.Life().enabledEffective) DeliverDisable(c);
}

static bool Eligible(const Component& c) {
    const auto& life = c.Life();
    if (life.destroyed || !life.enabledEffective) return false;
    const GameObject* g = c.GameObject();
    return g && g->ActiveInHierarchy() && c.Enabled();
}

void World::RunStartPhase() {
    // Repeats until no eligible unstarted component is left: starts that create components start them too.
    for (;;) {
        std::vector<Component*> due;
        for (Component*& c : m_startQueue) {
            if (!c) continue;
            if (c->Life().destroyed) { c = nullptr; continue; }
            if (Eligible(*c)) {
                due.push_back(c);
                c = nullptr;
            }
        }
        m_startQueue.erase(std::remove(m_startQueue.begin(), m_startQueue.end(), nullptr), m_startQueue.end());
        if (due.empty()) return;
        std::sort(due.begin(), due.end(),
                  [](Component* a, Component* b) { return a->Life().creationOrder < b->Life().creationOrder; });
        for (Component* c : due) {
            if (!Eligible(*c)) {  // disabled by an earlier start of this pass: wait again
                m_startQueue.push_back(c);
                continue;
            }
            c->Life().inStartQueue = false;
            c->Life().started = true;
            auto keep = c->shared_from_this();
            Guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

template <class Hook>
void World::RunPhase(std::vector<Component*>& list, Hook hook) {
    // The list only grows during a phase (removal waits for the destruction pass), so the size taken here is a
    // snapshot; components created meanwhile are not started and would be skipped anyway.
    //
    // Only the component's own flags are read: OnEnable delivered and not balanced by OnDisable already means enabled,
    // on an active object and not destroyed, because every change of those delivers OnDisable before it returns, and
    // no phase runs inside a hook. Reading the owner too would cost a second cache miss per component every frame.
    // The components lie scattered in memory, so the loop would wait for each one in turn; asking for one a few
    // places ahead lets those waits overlap.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            if (const Component* next = list[i + kAhead]) {
                __builtin_prefetch(next);
                __builtin_prefetch(&next->Life());
            }
        }
        Component* c = list[i];
        if (!c) continue;
        const Component::LifeState& life = c->Life();
        if (!life.started || !life.enabledEffective || life.destroyed) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in a frame step of ") + c->ToString() + ": " + e.what());
        } catch (...) {
            Log::Error("exception in a frame step of " + c->ToString());
        }
    }
}

void World::RunFixedUpdate() { RunPhase(m_fixedList, [](Component& c) { c.FixedUpdate(); }); }
void World::RunUpdate() { RunPhase(m_updateList, [](Component& c) { c.Update(); }); }
void World::RunLateUpdate() { RunPhase(m_lateList, [](Component& c) { c.LateUpdate(); }); }

void World::RunInterfacePass() {
    const std::size_t n = m_interfaceList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_interfaceList[i];
        if (!c || !Eligible(*c)) continue;
        Guard(*c, "OnInterfacePass", [&] { c->OnInterfacePass(); });
    }
}

void World::BroadcastFocus(bool focused) {
    std::vector<std::shared_ptr<Object>> snapshot;
    for (Component* c : m_created)
        if (c && !c->Life().destroyed && c->GameObject() && c->GameObject()->ActiveInHierarchy())
            snapshot.push_back(c->shared_from_this());
    for (auto& o : snapshot) {
        auto* c = static_cast<Component*>(o.get());
        Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

void World::BroadcastPause(bool paused) {
    std::vector<std::shared_ptr<Object>> snapshot;
    for (Component* c : m_created)
        if (c && !c->Life().destroyed && c->GameObject() && c->GameObject()->ActiveInHierarchy())
            snapshot.push_back(c->shared_from_this());
    for (auto& o : snapshot) {
        auto* c = static_cast<Component*>(o.get());
        Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void World::BroadcastQuit() {
    std::vector<std::shared_ptr<Object>> snapshot;
    for (Component* c : m_created)
        if (c && !c->Life().destroyed) snapshot.push_back(c->shared_from_this());
    for (auto& o : snapshot) {
        auto* c = static_cast<Component*>(o.get());
        Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

void World::AddObserver(WorldObserver* observer) { m_observers.push_back(observer); }
void World::RemoveObserver(WorldObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

// ---------------------------------------------------------------------------------------------------------------
// Destruction

void World::MarkForDestroy(Object& object) {
    if (auto* g = dynamic_cast<GameObject*>(&object)) {
        if (g->IsPendingDestroy()) return;
        struct Mark {
            static void Run(GameObject& o) {
                o.SetPendingDestroyRaw(true);
                for (auto& c : o.Components()) c->Life().destroyMarked = true;
                for (auto& child : o.Children()) Mark::Run(*child);
            }
        };
        Mark::Run(*g);
        m_destroyQueue.push_back(g->shared_from_this());
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->Life().destroyMarked) return;
        c->Life().destroyMarked = true;
        m_destroyQueue.push_back(c->shared_from_this());
    }
}

void World::DestroyOne(Component& c) {
    auto& life = c.Life();
    if (life.destroyed) return;
    if (life.enabledEffective) DeliverDisable(c);
    Routines::StopOwnedBy(&c);
    for (WorldObserver* o : m_observers) o->OnComponentRemoved(c);
    const bool awoken = life.awoken;
    life.destroyed = true;
    if (awoken) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    m_needsCompact = true;
}

void World::DestroyTree(GameObject& object, std::vector<std::shared_ptr<Object>>& released) {
    released.push_back(object.shared_from_this());
    // Index loops: destruction steps may add components or children; those join this pass too.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        std::shared_ptr<Component> c = object.Components()[i];
        c->Life().destroyMarked = true;
        DestroyOne(*c);
        released.push_back(c);
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        std::shared_ptr<GameObject> child = object.Children()[i];
        child->SetPendingDestroyRaw(true);
        DestroyTree(*child, released);
    }
}

void World::RunDestructionPass() {
    if (m_destroyQueue.empty()) return;
    std::vector<std::shared_ptr<Object>> released;
    std::vector<std::shared_ptr<GameObject>> detachedRoots;
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& item : queue) {
            if (auto* g = dynamic_cast<GameObject*>(item.get())) {
                if (g->IsGone()) continue;
                // A child detached from a destroyed parent earlier is no longer in that tree; it was marked when
                // the parent was, so it goes here on its own.
                DestroyTree(*g, released);
            } else if (auto* c = dynamic_cast<Component*>(item.get())) {
                if (c->Life().destroyed) continue;
                DestroyOne(*c);
                released.push_back(item);
            }
        }
    }
    // Unlink from hierarchy and scenes, then mark everything gone (destroyed objects answered present until now).
    for (auto& o : released) {
        if (auto* g = dynamic_cast<GameObject*>(o.get())) {
            if (!g->IsGone() && (!g->ParentObject() || !g->ParentObject()->IsPendingDestroy())) {
                if (auto owned = Detach(*g)) detachedRoots.push_back(std::move(owned));
            }
        } else if (auto* c = dynamic_cast<Component*>(o.get())) {
            GameObject* g = c->GameObject();
            if (g && !g->IsPendingDestroy()) {
                auto& list = g->MutableComponents();
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [c](const std::shared_ptr<Component>& p) { return p.get() == c; }),
                           list.end());
            }
        }
    }
    for (auto& o : released) o->MarkGone();
    Compact();
    // Owners release here; pinned objects keep their memory until their last pin goes.
    for (auto& root : detachedRoots) {
        root->MutableChildren().clear();
        root->MutableComponents().clear();
    }
    // Release children of destroyed roots recursively (their shared pointers sit in the cleared vectors above);
    // components and objects pinned elsewhere survive as memory only.
}

void World::Compact() {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    auto gone = [](Component* c) { return c == nullptr || c->Life().destroyed; };
    for (auto* list : {&m_created, &m_fixedList, &m_updateList, &m_lateList, &m_interfaceList, &m_startQueue})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
}

void World::Reset() {
    // Tear everything down through the destruction pass, persistent scene included.
    for (auto& s : m_scenes)
        for (auto& root : s->roots) MarkForDestroy(*root);
    RunDestructionPass();
    m_scenes.clear();
    m_sceneOrder.clear();
    m_activeScene = 0;
    m_persistentScene = 0;
    m_created.clear();
    m_startQueue.clear();
    m_fixedList.clear();
    m_updateList.clear();
    m_lateList.clear();
    m_interfaceList.clear();
    m_destroyQueue.clear();
    m_creationCounter = 0;
}

} // namespace engine
