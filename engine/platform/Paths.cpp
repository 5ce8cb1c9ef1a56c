/*
 * Works out folder locations from explicit settings, environment variables and fallbacks, and
 * checks file names before they are joined to a folder. The data folder and the root are
 * process-wide texts that are consulted on each call, so a change applies to the next path asked
 * for but not to paths already handed out. Folder creation goes through one quiet helper, and its
 * callers decide how a failure is logged. The name check resolves links in both the folder and the
 * target by hand, then compares the two component by component.
 */
#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine::platform {

namespace {

// Empty means not set, and the default is then worked out again on each use. A set value is
// absolute and has no trailing slash unless it is "/" itself.
std::string g_dataFolder;
std::string g_root;
// The folder whose failure was logged last; CreatedOnDemand stays silent while the same folder
// keeps failing.
std::string g_lastFailedFolder;

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The entry's texts live in the buffer, so the home folder is copied into the returned string
    // before the buffer goes. A failed lookup, or an entry too large for the buffer, falls through
    // to /tmp.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/tmp";
}

std::string DefaultDataFolder() {
    // The base-directory convention says relative values are invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "scopeshot").string();
    return (fs::path(HomeFolder()) / ".local" / "share" / "scopeshot").string();
}

bool CreateQuietly(const std::string& folder, std::string& reason) {
    std::error_code error, probe;
    fs::create_directories(folder, error);
    // Success is judged by what is there now, because create_directories also returns false for a
    // folder that already exists. The separate probe code keeps this check from overwriting the
    // creation error used for the reason.
    if (fs::is_directory(folder, probe)) return true;
    reason = error ? error.message() : "a file is in the way";
    return false;
}

// Callers ask for these folders often; a folder that cannot be made is reported once, not on every call.
std::string CreatedOnDemand(const std::string& folder) {
    std::string reason;
    if (CreateQuietly(folder, reason)) return folder;
    if (g_lastFailedFolder != folder) {
        g_lastFailedFolder = folder;
        Log::Error("cannot create the folder " + folder + ": " + reason);
    }
    return folder;
}

// Resolves every symbolic link along an absolute path, dangling ones included (their target is followed lexically),
// the way the kernel would when the path is opened for writing. nullopt for a link loop.
std::optional<fs::path> ResolvePhysically(const fs::path& absolute) {
    // Components still to be walked, from the front; a link's target is put back here so that
    // links inside it are resolved too.
    std::deque<fs::path> pending(absolute.begin(), absolute.end());
    fs::path resolved = "/";
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = pending.front();
        pending.pop_front();
        if (part.empty() || part == "/" || part == ".") continue;
        if (part == "..") {
            // Earlier links are already resolved, so this goes to the parent of a link's target,
            // not of the link's own name. The parent of "/" is "/" again.
            resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / part;
        std::error_code error;
        // A component that does not exist is not a link either and is kept as it stands, so a file
        // yet to be created can be resolved.
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            resolved = next;
            continue;
        }
        // Up to 40 links are followed; without a limit a link that leads back to itself would
        // refill the queue forever.
        if (++links > 40) return std::nullopt;
        const fs::path target = fs::read_symlink(next, error);
        if (error) return std::nullopt;
        pending.insert(pending.begin(), target.begin(), target.end());
        // A relative target continues from the folder holding the link: for /base/link/x with link
        // -> ../other, the queue becomes "..", "other", "x" and the result is /other/x. An
        // absolute target starts again at the root.
        if (target.is_absolute()) resolved = "/";
    }
    return resolved;
}

// Both paths come out of ResolvePhysically: absolute, normal, with no trailing separator.
bool IsStrictlyInside(const fs::path& inner, const fs::path& outer) {
    // Comparing components rather than text keeps /data/ab from counting as inside /data/a. Equal
    // paths end together and give false.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return i != inner.end();
}

} // namespace

std::string Paths::DataFolder() { return CreatedOnDemand(g_dataFolder.empty() ? DefaultDataFolder() : g_dataFolder); }

void Paths::SetDataFolder(std::string_view folder) {
    std::error_code error;
    g_dataFolder = folder.empty() ? std::string() : fs::absolute(fs::path(folder), error).lexically_normal().string();
    // Normalising keeps a trailing slash, so "saves/" set from /work becomes "/work/saves/" and
    // then loses it here; "/" alone stays.
    if (!g_dataFolder.empty() && g_dataFolder.size() > 1 && g_dataFolder.back() == '/') g_dataFolder.pop_back();
}

bool Paths::EnsureDataFolder() {
    const std::string folder = g_dataFolder.empty() ? DefaultDataFolder() : g_dataFolder;
    std::string reason;
    if (!CreateQuietly(folder, reason)) {
        Log::Error("the data folder " + folder + " cannot be created: " + reason);
        return false;
    }
    // Creating the folder is not enough: a read-only mount or foreign owner only shows when writing.
    const std::string probe = folder + "/.write-test-" + std::to_string(getpid());
    // O_EXCL makes the call fail on an existing name, so the unlink below removes only a file
    // created here. The process id keeps concurrent runs from colliding.
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("the data folder " + folder + " is not writable: " + std::strerror(errno));
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::string Paths::CacheFolder() { return CreatedOnDemand(DataFolder() + "/cache"); }

// Unlike HomeFolder, this tries neither the user database nor /tmp, so the caller must be ready
// for "".
std::string Paths::MachineCacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/scopeshot";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/scopeshot";
    return "";
}

void Paths::SetRoot(std::string_view root) {
    std::error_code error;
    g_root = root.empty() ? std::string() : fs::absolute(fs::path(root), error).lexically_normal().string();
    if (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
}

std::string Paths::Root() {
    if (!g_root.empty()) return g_root;
#ifdef SCOPESHOT_SOURCE_DIR
    return SCOPESHOT_SOURCE_DIR;
#else
    return ".";
#endif
}

std::string Paths::StreamingAssets() { return Root() + "/data"; }

std::string Paths::ContentFolder() { return Root() + "/content"; }

std::string Paths::ResolveInside(std::string_view folder, std::string_view name) {
    // A leading slash must be refused here, because appending an absolute path with the filesystem
    // operator would discard the base.
    if (name.empty() || folder.empty() || name.front() == '/') return {};
    // C file calls stop at a NUL, so the path opened would differ from the one checked.
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return {};
    if (folder.find('\0') != std::string_view::npos) return {};
    const fs::path relative{std::string(name)};
    // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it would
    // stay inside.
    for (const fs::path& part : relative)
        if (part == "..") return {};

    std::error_code error;
    const fs::path base = fs::absolute(fs::path(std::string(folder)), error);
    if (error) return {};
    const std::optional<fs::path> physicalBase = ResolvePhysically(base);
    // Both sides are resolved because the folder may itself lie behind a link, and a resolved
    // target would then not match the unresolved folder.
    const std::optional<fs::path> physicalTarget = ResolvePhysically(base / relative);
    if (!physicalBase || !physicalTarget || !IsStrictlyInside(*physicalTarget, *physicalBase)) return {};

    // The result is built from the caller's own texts, with links left unresolved and a relative
    // folder left relative.
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

} // namespace engine::platform
