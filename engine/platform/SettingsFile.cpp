/*
 * Serves both settings from one parsed copy of the file held in memory. Each query first takes the
 * file's identity with stat and parses again only when it differs from the identity stored with
 * the copy. Missing, unreadable or damaged files leave the answers empty, and that outcome is
 * remembered in the same way.
 */
#include "engine/platform/SettingsFile.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine::platform {

namespace {

// What stat tells about the file at one moment; equal values are taken to mean unchanged content.
// The path is part of it because the data folder can be switched during a run.
struct Identity {
    std::string path;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const Identity& other) const {
        return path == other.path && exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct Loaded {
    // Empty until the first query, which sets "never looked" apart from "looked and found no
    // file".
    std::optional<Identity> identity;
    std::vector<std::string> installedApps;
    std::optional<bool> reachable;
};

Loaded g_loaded;

Identity IdentityOf(const std::string& path) {
    Identity identity;
    identity.path = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        identity.exists = true;
        identity.device = info.st_dev;
        identity.inode = info.st_ino;
        identity.size = info.st_size;
        identity.modified = info.st_mtim;
    }
    return identity;
}

// Re-reads only when the file changed (replacing it atomically always gives a new inode), so a damaged file is
// reported once however often it is asked.
const Loaded& Current() {
    const Identity identity = IdentityOf(SettingsFile::Path());
    if (g_loaded.identity && *g_loaded.identity == identity) return g_loaded;
    // Cleared before reading, so values from an earlier version cannot survive when the new one is
    // missing or damaged.
    g_loaded = Loaded{};
    // Stored before the early returns below, so a failed attempt also counts as seen. As it was
    // taken before the read, a change made afterwards shows up at the next query.
    g_loaded.identity = identity;
    if (!identity.exists) return g_loaded;

    const std::optional<std::string> text = Files::ReadAllText(identity.path);
    if (!text) return g_loaded;
    nlohmann::json settings;
    if (std::string error; !ParseJsonText(identity.path, *text, settings, error)) {
        Log::Warning(error + "; ignored");
        return g_loaded;
    }
    if (!settings.is_object()) {
        Log::Warning(identity.path + " is damaged (not a JSON object); ignored");
        return g_loaded;
    }
    if (const auto apps = settings.find("installedApps"); apps != settings.end()) {
        bool wellFormed = apps->is_array();
        if (wellFormed)
            for (const auto& id : *apps) wellFormed = wellFormed && id.is_string();
        // One wrong element rejects the whole list: ["a", 3] gives no apps and one warning, while
        // "reachable" is still read.
        if (wellFormed)
            for (const auto& id : *apps) g_loaded.installedApps.push_back(id.get<std::string>());
        else
            Log::Warning(identity.path + ": \"installedApps\" is not a list of texts; ignored");
    }
    if (const auto reachable = settings.find("reachable"); reachable != settings.end()) {
        if (reachable->is_boolean()) g_loaded.reachable = reachable->get<bool>();
        else Log::Warning(identity.path + ": \"reachable\" is not true or false; ignored");
    }
    return g_loaded;
}

} // namespace

// Returns a copy, because the next query may replace the shared list.
std::vector<std::string> SettingsFile::InstalledApps() { return Current().installedApps; }

std::optional<bool> SettingsFile::Reachable() { return Current().reachable; }

std::string SettingsFile::Path() { return Paths::DataFolder() + "/settings.json"; }

} // namespace engine::platform
