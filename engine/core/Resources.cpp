/*
 * Turns a path and a kind into a loaded asset. The path is checked first; templates then come from
 * `Content`, while other kinds come from a cache keyed by exact type and path or, on a miss, from
 * a loader. Loaders, cache, folders and the record of reported misses share one process-wide
 * store. Apart from the built-in kinds, a kind must be registered before it is requested, or the
 * request ends as a missing asset.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Store {
    std::string content = std::string(SCOPESHOT_SOURCE_DIR) + "/content";
    std::string data = std::string(SCOPESHOT_SOURCE_DIR) + "/data";
    std::vector<std::pair<std::type_index, Resources::Loader>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Object>> cache;
    std::set<std::string> reportedMissing;
};
Store& S() {
    static Store store;
    return store;
}

std::shared_ptr<Object> LoadText(std::string_view path) {
    std::ifstream in(S().data + "/" + std::string(path) + ".txt", std::ios::binary);
    // Silent on failure: the untyped `Load` tries text last, and the callers do the reporting.
    if (!in) return nullptr;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    std::string text = buffer.str();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    asset->SetText(std::move(text));
    // "Data/x" gives the name "x"; a path with no slash is used whole.
    const auto slash = path.rfind('/');
    asset->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return asset;
}

void ReportMissing(std::string_view path, const char* kind) {
    std::string key = std::string(kind) + ":" + std::string(path);
    if (S().reportedMissing.insert(key).second)
        Log::Warning("Resource not found: \"" + std::string(path) + "\" (" + kind + ")");
}
} // namespace

// Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
// passes.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == ".." || part == ".") return false;
        // Needed to end the loop: `npos + 1` wraps to 0, so nothing would be removed and the last
        // part would be tested for ever.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

void Resources::RegisterKind(const std::type_info& kind, Loader loader) {
    for (auto& [id, existing] : S().loaders)
        if (id == std::type_index(kind)) {
            // Replaced in place, so the kind keeps its position in the untyped search order.
            existing = std::move(loader);
            return;
        }
    S().loaders.emplace_back(std::type_index(kind), std::move(loader));
}

bool Resources::IsRegisteredKind(const std::type_info& kind) {
    if (kind == typeid(GameObject) || kind == typeid(TextAsset)) return true;
    for (auto& [id, loader] : S().loaders)
        if (id == std::type_index(kind)) return true;
    return false;
}

std::shared_ptr<Object> Resources::LoadKind(const std::type_info& kind, std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Warning("Refused resource path \"" + std::string(path) + "\"");
        return nullptr;
    }
    if (kind == typeid(GameObject)) {
        std::string error;
        GameObject* t = Content::Template(path, &error);
        if (!t) {
            // A prefix test: an absent template is warned about once per path, any other failure
            // is logged as an error on every request.
            if (error.rfind("no template", 0) == 0) ReportMissing(path, "template");
            else Log::Error(error);
            return nullptr;
        }
        return t->shared_from_this();
    }
    if (kind == typeid(Object)) {
        Object* o = Load(path);
        return o ? o->shared_from_this() : nullptr;
    }
    Store& s = S();
    const auto key = std::make_pair(std::type_index(kind), std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<Object> asset;
    if (kind == typeid(TextAsset)) {
        asset = LoadText(path);
    } else {
        // No break is needed, as `RegisterKind` keeps each type in the list once.
        for (auto& [id, loader] : s.loaders)
            if (id == std::type_index(kind)) asset = loader(path);
    }
    // A failure is not cached, so a later request runs the loader again.
    if (!asset) {
        ReportMissing(path, kind.name());
        return nullptr;
    }
    s.cache[key] = asset;
    return asset;
}

Object* Resources::Load(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Warning("Refused resource path \"" + std::string(path) + "\"");
        return nullptr;
    }
    if (GameObject* t = Content::Template(path)) return t;
    Store& s = S();
    // Cache and loader are tried kind by kind, so a cached asset of a later kind cannot win over
    // an earlier kind. A loader must not register a new kind from here: growing the vector would
    // invalidate this iteration.
    for (auto& [id, loader] : s.loaders) {
        const auto key = std::make_pair(id, std::string(path));
        if (auto it = s.cache.find(key); it != s.cache.end()) return it->second.get();
        if (auto asset = loader(path)) {
            // The cache entry keeps the object alive once the local pointer goes; the caller gets
            // no ownership.
            s.cache[key] = asset;
            return asset.get();
        }
    }
    if (auto text = LoadText(path)) {
        s.cache[std::make_pair(std::type_index(typeid(TextAsset)), std::string(path))] = text;
        return text.get();
    }
    ReportMissing(path, "any");
    return nullptr;
}

// Leaves the cache alone: `LoadKind` still returns assets cached under the previous root until
// `ClearCache`.
void Resources::SetRoot(const std::string& root) {
    S().content = root + "/content";
    S().data = root + "/data";
}
const std::string& Resources::ContentFolder() { return S().content; }
const std::string& Resources::DataFolder() { return S().data; }

// Raw pointers from `Load` may dangle after this. Loaders and folders stay, and misses are
// reported afresh.
void Resources::ClearCache() {
    S().cache.clear();
    S().reportedMissing.clear();
    Content::Reset();
}

} // namespace engine
