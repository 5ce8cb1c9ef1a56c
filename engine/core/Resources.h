#pragma once
/// Resources by path: no extension, "/" separators; a path with "..", a leading "/", "\" or NUL loads nothing
/// (logged). Each kind has a file: templates `content/templates/<path>.json`, text assets `data/<path>.txt`, and the
/// kinds that subsystems register (clips `content/<path>.wav`, textures and sprites `content/<path>.png`, materials,
/// controllers and fonts `content/<path>.json`). Loaded assets are cached for the run.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// Text from the shipped data folder ("Data/x" is `data/Data/x.txt`).
class TextAsset : public Object {
public:
    std::string TypeName() const override { return "TextAsset"; }
    const std::string& Text() const { return m_text; }
    const std::string& Bytes() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Object>(std::string_view path)>;

    /// The asset of kind T at `path`, or nullptr (logged once per path) when there is none.
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadKind(typeid(T), path).get());
    }
    /// Untyped: a template first, then the other kinds in registration order.
    static Object* Load(std::string_view path);
    static std::shared_ptr<Object> LoadKind(const std::type_info& kind, std::string_view path);
    /// True for a path that may be looked up (no "..", leading "/", "\" or NUL; not empty).
    static bool IsSafePath(std::string_view path);

    /// Registers how kind T loads. Subsystems call this once at start-up.
    template <class T>
    static void RegisterKind(Loader loader) { RegisterKind(typeid(T), std::move(loader)); }
    static void RegisterKind(const std::type_info& kind, Loader loader);
    /// Registered kinds may also answer for their subclasses (a Sprite asked as Object, say).
    static bool IsRegisteredKind(const std::type_info& kind);

    /// `<root>/content` and `<root>/data`.
    static void SetRoot(const std::string& root);
    static const std::string& ContentFolder();
    static const std::string& DataFolder();
    /// Drops the cache (tests).
    static void ClearCache();
};

} // namespace engine
