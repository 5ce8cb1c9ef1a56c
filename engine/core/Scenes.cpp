/*
 * Queues scene loads and unloads and completes them in a later frame. A request opens its scene
 * entry or marks it as unloading, then adds a PendingOperation stamped with the current frame.
 * RunDueOperations takes the entries from earlier frames and hands them to UnloadNow and
 * FinishLoad, which change World and then call the notices. World owns the scenes and the active
 * id; the state here holds the build names, the queue, the finished operations and the notices.
 * ReadBuildList has to succeed before a load can, since indices are checked against its list. The
 * lookups at the end only walk World's objects.
 */
#include "engine/core/Scenes.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Names its scene by id, not by pointer, because an earlier operation in the same pass may remove
// that scene.
struct PendingOperation {
    enum class Kind { Load, Unload, SingleLoad } kind;
    int sceneId = 0;
    // Keeps its default for an unload, which does not read it.
    LoadMode mode = LoadMode::Additive;
    std::shared_ptr<AsyncOperation> operation;
    // The operation is due once the frame count is greater than this: a request stamped 5 can run
    // in frame 6 at the earliest.
    int requestFrame = 0;
};

struct SceneState {
    std::vector<std::string> buildNames;
    std::vector<PendingOperation> pending;
    // Callers hold operations through weak references and may ask them long after completion, so finished ones stay
    // alive for the run (they are a few bytes each).
    std::vector<std::shared_ptr<AsyncOperation>> finished;
    // One counter serves all three notice maps, so a token stands for one notice and RemoveNotice
    // can try each map with it.
    int nextToken = 1;
    // Keyed by rising token, so callbacks run in the order they were registered.
    std::map<int, Scenes::LoadedFn> loaded;
    std::map<int, Scenes::UnloadedFn> unloaded;
    std::map<int, Scenes::ActiveChangedFn> activeChanged;
};
// Constructed on first use, so a call made while other files' statics are being initialized still
// finds a ready state.
SceneState& St() {
    static SceneState state;
    return state;
}

// Setting the id that is already active calls no notice. The new id is stored first, so a callback
// that asks for the active scene gets the new one; the old handle may name a scene that has
// already been removed.
void SetActiveId(int id) {
    World& world = World::Get();
    const int old = world.ActiveSceneId();
    if (old == id) return;
    world.SetActiveSceneId(id);
    // The loop runs over a copy because a callback may add or remove notices. One removed during
    // the loop is still called this time, and one added waits for the next change.
    auto notices = St().activeChanged;
    for (auto& [token, fn] : notices) fn(Scene(old), Scene(id));
}

// Content::BuildScene fills a local list, so a failed build adds no root to the scene.
bool BuildInto(SceneData& scene, std::string& error) {
    std::vector<std::shared_ptr<GameObject>> roots;
    if (!Content::BuildScene(scene.name, roots, error)) return false;
    World& world = World::Get();
    // The owning pointers move into World below, so raw ones are kept for a second pass. That pass
    // starts when all roots are listed, so refreshing the first root already finds the last one in
    // the scene.
    std::vector<GameObject*> raw;
    for (auto& r : roots) {
        raw.push_back(r.get());
        world.AddRoot(scene.id, std::move(r));
    }
    // One batch: roots in file order, each subtree in pre-order.
    for (GameObject* r : raw) {
        r->Transform()->MarkWorldDirty();
        r->Transform()->OnParentChanged();
        world.RefreshActive(*r);
    }
    return true;
}

// Destroys the objects while the scene is still registered, then removes it, then picks a new
// active scene. The notices come last, so the handle they receive is no longer valid and serves
// only to compare ids.
void UnloadNow(int sceneId) {
    World& world = World::Get();
    SceneData* scene = world.FindScene(sceneId);
    if (!scene) return;
    for (auto& root : scene->roots) world.MarkForDestroy(*root);
    world.RunDestructionPass();
    world.RemoveScene(sceneId);
    // Scenes that are still loading are skipped. A single load of C over A (active) and B can
    // therefore make B active for a moment; once B is gone too, no candidate is left and
    // FinishLoad activates C.
    if (world.ActiveSceneId() == 0 || world.ActiveSceneId() == sceneId) {
        // The first remaining loaded scene becomes active.
        for (int id : world.SceneOrder())
            if (SceneData* s = world.FindScene(id); s && s->loaded) {
                SetActiveId(id);
                break;
            }
    }
    auto notices = St().unloaded;
    for (auto& [token, fn] : notices) fn(Scene(sceneId));
}

void FinishLoad(PendingOperation& p) {
    World& world = World::Get();
    SceneData* scene = world.FindScene(p.sceneId);
    // The handle may have been removed while the load waited, for instance by a single load
    // earlier in the queue; there is then nothing to build and no notice.
    if (!scene) return;
    std::string error;
    if (!BuildInto(*scene, error)) {
        Log::Error(error);
    }
    // Looked up again rather than reusing the pointer from before the build, in case the build
    // changed the list of scenes.
    scene = world.FindScene(p.sceneId);
    if (!scene) return;
    // Set before the active change and the notices, so callbacks see the scene as loaded. An
    // additive load becomes active only when no scene is.
    scene->loaded = true;
    if (p.mode == LoadMode::Single || world.ActiveSceneId() == 0) SetActiveId(p.sceneId);
    auto notices = St().loaded;
    for (auto& [token, fn] : notices) fn(Scene(p.sceneId), p.mode);
}

// Does no range check: callers compare the index with BuildCount first.
SceneData& OpenHandle(int buildIndex) {
    return World::Get().CreateScene(buildIndex, St().buildNames[static_cast<std::size_t>(buildIndex)]);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Scene handle

int Scene::BuildIndex() const {
    // Handle queries look the id up on each call, so a handle whose scene has been removed answers
    // -1, an empty name or false.
    SceneData* s = World::Get().FindScene(m_id);
    return s ? s->buildIndex : -1;
}
std::string Scene::Name() const {
    SceneData* s = World::Get().FindScene(m_id);
    return s ? s->name : std::string();
}
bool Scene::IsLoaded() const {
    SceneData* s = World::Get().FindScene(m_id);
    return s && s->loaded;
}
bool Scene::IsValid() const { return World::Get().FindScene(m_id) != nullptr; }
// Returns a snapshot of non-owning pointers, without roots that are already gone. An invalid
// handle gives an empty list.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* s = World::Get().FindScene(m_id))
        for (auto& r : s->roots)
            if (!r->IsGone()) out.push_back(r.get());
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

int Scenes::BuildCount() { return static_cast<int>(St().buildNames.size()); }

std::string Scenes::BuildName(int index) {
    if (index < 0 || index >= BuildCount()) return "";
    return St().buildNames[static_cast<std::size_t>(index)];
}

int Scenes::Count() { return static_cast<int>(World::Get().SceneOrder().size()); }

Scene Scenes::At(int index) {
    const auto& order = World::Get().SceneOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return Scene();
    return Scene(order[static_cast<std::size_t>(index)]);
}

// The first match in opening order wins, so if one build entry is open twice, this returns the
// older handle. Scenes that are still loading match too.
Scene Scenes::ByBuildIndex(int index) {
    for (int id : World::Get().SceneOrder())
        if (World::Get().FindScene(id)->buildIndex == index) return Scene(id);
    return Scene();
}

Scene Scenes::ByName(std::string_view name) {
    for (int id : World::Get().SceneOrder())
        if (World::Get().FindScene(id)->name == name) return Scene(id);
    return Scene();
}

Scene Scenes::Active() { return Scene(World::Get().ActiveSceneId()); }

bool Scenes::SetActive(Scene scene) {
    SceneData* s = World::Get().FindScene(scene.Id());
    // The persistent scene is refused as well, with the same warning, although it is a valid
    // scene.
    if (!s || !s->loaded || scene.Id() == World::Get().PersistentSceneId()) {
        Log::Warning("SetActiveScene: the scene is not loaded");
        return false;
    }
    SetActiveId(scene.Id());
    return true;
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        Log::Warning("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    if (mode == LoadMode::Additive) {
        LoadAsync(buildIndex, mode);
        return;
    }
    PendingOperation p;
    p.kind = PendingOperation::Kind::SingleLoad;
    p.mode = LoadMode::Single;
    p.sceneId = OpenHandle(buildIndex).id;
    // No caller receives this operation, but RunDueOperations marks the operation of each entry as
    // done, so the pointer must not be null.
    p.operation = std::make_shared<AsyncOperation>();
    p.requestFrame = Time::FrameCount();
    St().pending.push_back(std::move(p));
}

Ref<AsyncOperation> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        Log::Warning("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    PendingOperation p;
    p.kind = mode == LoadMode::Single ? PendingOperation::Kind::SingleLoad : PendingOperation::Kind::Load;
    p.mode = mode;
    p.sceneId = OpenHandle(buildIndex).id;
    p.operation = std::make_shared<AsyncOperation>();
    p.requestFrame = Time::FrameCount();
    // Taken before the move below, which empties p.operation. The operation object stays where it
    // is, owned by the queue.
    Ref<AsyncOperation> ref(p.operation.get());
    St().pending.push_back(std::move(p));
    return ref;
}

// Turns the name into a build index by exact comparison; with duplicate names the lowest index
// wins.
Ref<AsyncOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    const auto& names = St().buildNames;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return LoadAsync(static_cast<int>(i), mode);
    Log::Warning("LoadSceneAsync: no scene named \"" + std::string(name) + "\"");
    return nullptr;
}

Ref<AsyncOperation> Scenes::UnloadAsync(Scene scene) {
    World& world = World::Get();
    SceneData* s = world.FindScene(scene.Id());
    if (!s || !s->loaded || s->unloading || scene.Id() == world.PersistentSceneId()) {
        Log::Warning("UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    // Counts the scenes that will still be there later, so those already unloading are left out.
    // With A and B loaded, unloading A is accepted; a request for B right after it counts only B
    // and is refused.
    int loadedCount = 0;
    for (int id : world.SceneOrder())
        if (SceneData* o = world.FindScene(id); o && o->loaded && !o->unloading) ++loadedCount;
    if (loadedCount <= 1) {
        Log::Warning("UnloadSceneAsync: cannot unload the last loaded scene");
        return nullptr;
    }
    // Set at the request, not at completion, so that a second request for this scene fails the
    // check above and the count leaves it out.
    s->unloading = true;
    PendingOperation p;
    p.kind = PendingOperation::Kind::Unload;
    p.sceneId = scene.Id();
    p.operation = std::make_shared<AsyncOperation>();
    p.requestFrame = Time::FrameCount();
    Ref<AsyncOperation> ref(p.operation.get());
    St().pending.push_back(std::move(p));
    return ref;
}

// Objects in the persistent scene survive a single load because that load takes its unload list
// from SceneOrder, which does not contain this scene.
void Scenes::KeepAcrossLoads(GameObject* root) {
    if (!root || root->IsTemplate()) return;
    if (root->ParentObject()) {
        Log::Warning("KeepAcrossLoads only works for root objects (" + root->Name() + ")");
        return;
    }
    World& world = World::Get();
    const int persistent = world.PersistentSceneId();
    if (root->SceneId() == persistent) return;
    // `owned` keeps the object alive between leaving one root list and joining the other.
    if (auto owned = world.Detach(*root)) world.AddRoot(persistent, std::move(owned));
}

int Scenes::OnLoaded(LoadedFn fn) {
    const int token = St().nextToken++;
    St().loaded[token] = std::move(fn);
    return token;
}
int Scenes::OnUnloaded(UnloadedFn fn) {
    const int token = St().nextToken++;
    St().unloaded[token] = std::move(fn);
    return token;
}
int Scenes::OnActiveChanged(ActiveChangedFn fn) {
    const int token = St().nextToken++;
    St().activeChanged[token] = std::move(fn);
    return token;
}
// An unknown or already removed token does nothing.
void Scenes::RemoveNotice(int token) {
    St().loaded.erase(token);
    St().unloaded.erase(token);
    St().activeChanged.erase(token);
}

// The position in the list becomes the build index. Names are collected locally and stored only at
// the end, so a failure leaves the earlier list in place.
bool Scenes::ReadBuildList(const std::string& contentFolder, std::string& error) {
    const std::string path = contentFolder + "/scenes/build.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "content/scenes/build.json: cannot be read (looked in " + contentFolder + ")";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc;
    if (!ParseJsonText("content/scenes/build.json", buffer.str(), doc, error)) return false;
    const nlohmann::json* list = &doc;
    // Accepts either a bare array or an object that holds the array under "scenes".
    if (doc.is_object() && doc.contains("scenes")) list = &doc["scenes"];
    if (!list->is_array() || list->empty()) {
        error = "content/scenes/build.json: expected a non-empty list of scene names";
        return false;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& n = (*list)[i];
        // The type test must come first: get<std::string> throws on a value that is not a string.
        if (!n.is_string() || !Resources::IsSafePath(n.get<std::string>())) {
            error = "content/scenes/build.json: entry " + std::to_string(i) + " is not a scene name";
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    St().buildNames = std::move(names);
    return true;
}

// Runs outside the queue and makes the scene active before building it, the reverse of FinishLoad,
// so objects created here already see it as the active scene.
bool Scenes::LoadFirstScene() {
    if (BuildCount() == 0) return false;
    SceneData& scene = OpenHandle(0);
    // The id is kept so that the scene can be looked up again after the build instead of trusting
    // the reference.
    const int id = scene.id;
    std::string error;
    SetActiveId(id);
    if (!BuildInto(scene, error)) {
        Log::Error(error);
        return false;
    }
    if (SceneData* s = World::Get().FindScene(id)) s->loaded = true;
    auto notices = St().loaded;
    for (auto& [token, fn] : notices) fn(Scene(id), LoadMode::Single);
    return true;
}

void Scenes::RunDueOperations() {
    SceneState& st = St();
    const int frame = Time::FrameCount();
    // Operations requested during this pass wait for the next frame.
    std::vector<PendingOperation> due;
    std::vector<PendingOperation> later;
    // In frame 8 an entry stamped 7 is due and one stamped 8 waits; both lists keep the request
    // order.
    for (auto& p : st.pending) (p.requestFrame < frame ? due : later).push_back(std::move(p));
    // The queue is replaced before anything runs, so requests made by callbacks join it without
    // disturbing the loop over `due`.
    st.pending = std::move(later);
    for (auto& p : due) {
        World& world = World::Get();
        switch (p.kind) {
        case PendingOperation::Kind::Unload:
            UnloadNow(p.sceneId);
            break;
        case PendingOperation::Kind::SingleLoad: {
            // The ids are copied first because UnloadNow removes entries from the order being
            // walked. Scenes still waiting to load are included, so their handles end here as
            // well.
            std::vector<int> others;
            for (int id : world.SceneOrder())
                if (id != p.sceneId) others.push_back(id);
            for (int id : others) UnloadNow(id);
            FinishLoad(p);
            break;
        }
        case PendingOperation::Kind::Load:
            FinishLoad(p);
            break;
        }
        // Marked after the notices have run, and also when the scene was gone and nothing was
        // loaded.
        p.operation->MarkDone();
        st.finished.push_back(std::move(p.operation));
    }
}

// Leaves the build names and the token counter alone, so a token from before the reset cannot
// match a later notice. Scenes open in World are not touched.
void Scenes::Reset() {
    St().pending.clear();
    St().finished.clear();
    St().loaded.clear();
    St().unloaded.clear();
    St().activeChanged.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Name and tag lookups

GameObject* FindGameObject(std::string_view name) {
    // The walk goes on after a match; testing `found` first keeps the earliest object and skips
    // the remaining name comparisons.
    GameObject* found = nullptr;
    World::Get().ForEachObject(false, [&](GameObject& g) {
        if (!found && g.Name() == name) found = &g;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject(false, [&](GameObject& g) {
        if (g.Tag() == tag) out.push_back(&g);
    });
    return out;
}

GameObject* FindGameObjectWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
