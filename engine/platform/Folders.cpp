/*
 * Tests for folders and creates them through `std::filesystem`, using its `error_code` forms so
 * that file system errors do not throw.
 */
#include "engine/platform/Folders.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine::platform {

bool Folders::Exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool Folders::Create(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // Success is judged by what is there afterwards, not by `error`, so a folder that already
    // exists counts.
    if (Exists(path)) return true;
    Log::Warning("cannot create the folder " + path + ": " + (error ? error.message() : "a file is in the way"));
    return false;
}

} // namespace engine::platform
