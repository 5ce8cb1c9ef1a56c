#pragma once
/// Folder queries and creation. Paths are UTF-8 texts.

#include <string>

namespace engine::platform {

class Folders {
public:
    /// True when `path` is an existing folder (links followed).
    static bool Exists(const std::string& path);
    /// Creates the folder and any missing parents; true when it exists afterwards (also when it already did).
    /// A failure is logged.
    static bool Create(const std::string& path);
};

} // namespace engine::platform
