#pragma once
/// Reads our content files (JSON) into object trees: scenes (`{"objects": [...]}`) and templates (one root object).
/// Every file of the build list and of `content/templates/` is checked at start-up; an unknown type or field, a bad
/// value or a dangling reference gives one line naming the file and the place, as do malformed JSON, a number beyond
/// a double, JSON nested deeper than 256 levels and object trees (template copies included) deeper than 128.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class Content {
public:
    /// Builds a scene file's objects as detached roots (no scene, no creation steps). False with `error`.
    static bool BuildScene(std::string_view sceneName, std::vector<std::shared_ptr<GameObject>>& roots,
                           std::string& error);
    /// The dormant template at `path` (cached for the run), or nullptr with `error` set.
    static GameObject* Template(std::string_view path, std::string* error = nullptr);
    /// Builds objects from JSON text, as a scene file (`asTemplate` false) or a template file. For tests and tools.
    static bool BuildText(std::string_view displayName, std::string_view text, bool asTemplate,
                          std::vector<std::shared_ptr<GameObject>>& roots, std::string& error);
    /// Checks the build list's scenes and every template. False with the first error.
    static bool CheckAll(std::string& error);
    /// Drops cached templates and parsed scene files.
    static void Reset();
};

} // namespace engine
