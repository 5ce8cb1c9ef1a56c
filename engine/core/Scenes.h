#pragma once
/// Scenes by build index from `content/scenes/build.json` (0 start-up, 1 main interface, 2 main, 3+ stages).
/// Loads and unloads are asynchronous: an operation started in frame N completes in frame N+1 at the start of the
/// routines phase, in request order; the new scene starts in frame N+2. A scene handle exists from the moment a load
/// starts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadMode { Single, Additive };

class Scenes {
public:
    /// Entries of the build list.
    static int BuildCount();
    /// The name of build entry `index`, or "".
    static std::string BuildName(int index);
    /// Open scenes in opening order, loading ones included, the persistent scene excluded.
    static int Count();
    static Scene At(int index);
    static Scene ByBuildIndex(int index);
    static Scene ByName(std::string_view name);
    static Scene Active();
    /// Needs a loaded scene (else false, logged).
    static bool SetActive(Scene scene);

    /// Deferred like LoadAsync: every non-persistent scene unloads, then the scene loads and becomes active.
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    /// None (logged) for an unknown scene.
    static Ref<AsyncOperation> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Additive);
    static Ref<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Additive);
    /// None (logged) for an invalid, unloaded, unloading or last scene.
    static Ref<AsyncOperation> UnloadAsync(Scene scene);

    /// Moves a top-level object with its subtree to the persistent scene; a non-root object: warning, nothing.
    static void KeepAcrossLoads(GameObject* root);

    /// Notices.
    using LoadedFn = std::function<void(Scene, LoadMode)>;
    using UnloadedFn = std::function<void(Scene)>;
    using ActiveChangedFn = std::function<void(Scene, Scene)>;
    static int OnLoaded(LoadedFn fn);
    static int OnUnloaded(UnloadedFn fn);
    static int OnActiveChanged(ActiveChangedFn fn);
    static void RemoveNotice(int token);

    // --- engine use only ---
    /// Reads the build list; false (with one printed line) when it is missing or malformed.
    static bool ReadBuildList(const std::string& contentFolder, std::string& error);
    /// Loads build entry 0 synchronously before frame 1 (creation steps at frame count 0).
    static bool LoadFirstScene();
    /// Completes the operations that are due (start of the routines phase).
    static void RunDueOperations();
    static void Reset();
};

} // namespace engine
