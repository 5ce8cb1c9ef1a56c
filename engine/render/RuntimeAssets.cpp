#include "engine/render/RuntimeAssets.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
// Set by the render module: what `Destroy` does with an object that is neither a scene object nor a component.
} // namespace engine

namespace engine::render {

namespace {
struct AssetStore {
    std::unordered_map<const Object*, std::shared_ptr<Object>> live;
    std::vector<std::shared_ptr<Object>> destroyed;
};
AssetStore& Store() {
    // Never freed: asset destructors may run during static destruction and still look here.
    static AssetStore* store = new AssetStore;
    return *store;
}

void DestroyHook(Object& object) { RuntimeAssets::Destroy(object); }

[[maybe_unused]] const bool g_hookInstalled = [] {
    g_destroyAssetHook = &DestroyHook;
    return true;
}();
} // namespace

void RuntimeAssets::AdoptObject(std::shared_ptr<Object> asset) {
    if (!asset) return;
    const Object* key = asset.get();
    Store().live.emplace(key, std::move(asset));
}

bool RuntimeAssets::IsRuntime(const Object& asset) { return Store().live.count(&asset) != 0; }

void RuntimeAssets::Destroy(Object& asset) {
    AssetStore& s = Store();
    auto it = s.live.find(&asset);
    if (it == s.live.end()) {
        Log::Warning("Destroying a loaded asset is not allowed: it lives for the run (" + asset.ToString() + ")");
        return;
    }
    asset.MarkGone();
    s.destroyed.push_back(std::move(it->second));
    s.live.erase(it);
}

void RuntimeAssets::CollectDestroyed() {
    // Swap first: a destructor may destroy further assets (a renderer's instances), which then wait a frame.
    std::vector<std::shared_ptr<Object>> doomed;
    doomed.swap(Store().destroyed);
    doomed.clear();
}

std::size_t RuntimeAssets::Count() { return Store().live.size(); }

void RuntimeAssets::Reset() {
    AssetStore& s = Store();
    std::vector<std::shared_ptr<Object>> all;
    all.reserve(s.live.size());
    for (auto& [key, asset] : s.live) {
        asset->MarkGone();
        all.push_back(std::move(asset));
    }
    s.live.clear();
    all.clear();
    CollectDestroyed();
}

} // namespace engine::render
