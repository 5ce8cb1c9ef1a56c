/*
 * Reads whole files into memory and replaces them through a temporary file and a rename. The
 * public writers all end in `WriteAtomically` and differ only in whether it waits for the disk;
 * the readers share `ReadFileQuietly`, with `ReadFile` adding the log line. Failures travel
 * through `errno`, so cleanup has to preserve it until the message is made. Temporary names carry
 * the process number, which lets `RemoveStaleTemporaries` tell abandoned files from ones still
 * being written. The test hooks are globals that the write, read and rename paths consult.
 */
#include "engine/platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

// Optional, because 0 is a meaningful limit: fail before the first byte.
std::optional<std::size_t> g_failAfter;
// Atomic, so that writes on different threads get different temporary names.
std::atomic<unsigned> g_tempCounter{0};
std::string g_unreadable;
bool g_immovable = false;

// Shared by the writer and `RemoveStaleTemporaries`; the two must agree on the form or leftovers
// are never found.
std::string TempPrefix(const std::string& name) { return "." + name + ".tmp-"; }

// A bare name lies in the current folder, and "/x" lies in "/", where cutting at the slash would
// give an empty text.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A path ending in a slash gives an empty name, which `WriteAtomically` refuses.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One `write` may take only part of the data, so it repeats until everything is out. On false
// `errno` holds the reason for the caller's log line.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t limit = size;
    bool failMidway = false;
    if (g_failAfter) {
        limit = *g_failAfter < size ? *g_failAfter : size;
        failMidway = true;
        // Cleared before writing, so that only this one write fails.
        g_failAfter.reset();
    }
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = ::write(fd, data + written, limit - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    if (failMidway) {
        // No system call failed here, so the error is set by hand.
        errno = EIO;
        return false;
    }
    return true;
}

bool WriteAtomically(const std::string& path, const std::uint8_t* data, std::size_t size, bool durable) {
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    auto fail = [&](const char* step) {
        Log::Warning("could not write " + path + " (" + step + "): " + std::strerror(errno));
        return false;
    };
    if (name.empty() || name == "." || name == "..") {
        errno = EISDIR;
        return fail("not a file name");
    }

    // Hidden, unique per process and call, and in the same folder so that the rename stays on one file system.
    const std::string temp = folder + "/" + TempPrefix(name) + std::to_string(getpid()) + "-" +
                             std::to_string(g_tempCounter.fetch_add(1));
    // `O_EXCL` refuses a file that already exists under this name, so another writer's data is
    // never overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail("create");

    struct stat old {};
    // The rename puts a new file in place of the old one, so the old permission bits are copied
    // over first. A new target keeps 0666 less the process's umask.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    auto abandon = [&](const char* step) {
        // `close` and `unlink` may change `errno`, which `fail` still has to report.
        const int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail(step);
    };
    if (!WriteFully(fd, data, size)) return abandon("write");
    // The data must reach the disk before the rename. In the other order a power loss could leave
    // the final name on a file with incomplete content.
    if (durable && ::fsync(fd) != 0) return abandon("sync");
    // Some file systems report a write error only on closing, so this is checked before the old
    // file is replaced. `abandon` is not used here, since it would close the descriptor a second
    // time.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("close");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("rename");
    }

    // The new content is in place from here on; a folder that cannot be synced only weakens durability.
    if (!durable) return true;
    // The rename changes the folder and not the file, so the folder needs its own sync to survive
    // a power loss.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // `EINVAL` means that this file system cannot sync a folder, which is not worth a log
        // line.
        if (::fsync(dir) != 0 && errno != EINVAL)
            Log::Warning("could not sync the folder " + folder + ": " + std::strerror(errno));
        ::close(dir);
    }
    return true;
}

// The file's bytes, or nullopt with `error` "" for a missing file and the reason otherwise.
std::optional<std::vector<std::uint8_t>> ReadFileQuietly(const std::string& path, std::string& error) {
    error.clear();
    if (!g_unreadable.empty() && path == g_unreadable) {
        error = std::strerror(EACCES);
        return std::nullopt;
    }
    // Non-blocking, so that a pipe in the file's place cannot hold the game up; a regular file reads as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // `ENOTDIR` means that a parent in the path is not a folder, so the file is as missing as
        // with `ENOENT`.
        if (errno != ENOENT && errno != ENOTDIR) error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    // Checks the opened descriptor and not the path, so the file examined is the file that is
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation; the loop reads until the end. Files under /proc
    // report size 0 yet have content, and a file may grow meanwhile.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileQuietly(path, error);
    if (!bytes && !error.empty()) Log::Warning("could not read " + path + ": " + error);
    return bytes;
}

std::string TextOf(std::vector<std::uint8_t>&& bytes) {
    std::size_t start = 0;
    // EF BB BF is the UTF-8 byte-order mark; a file of just those three bytes gives an empty text.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

} // namespace

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return TextOf(std::move(*bytes));
}

std::optional<std::string> Files::ReadAllTextQuietly(const std::string& path, std::string& error) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileQuietly(path, error);
    if (!bytes) return std::nullopt;
    return TextOf(std::move(*bytes));
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path) { return ReadFile(path); }

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), true);
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, bytes.data(), bytes.size(), true);
}

bool Files::ReplaceAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), false);
}

bool Files::ReplaceAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, bytes.data(), bytes.size(), false);
}

bool Files::Rename(const std::string& from, const std::string& to, std::string& error) {
    // Applies only when the hooked path is the source; renaming another file onto it still goes
    // ahead.
    if (g_immovable && from == g_unreadable) {
        error = std::strerror(EACCES);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = std::strerror(errno);
    return false;
}

int Files::RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = TempPrefix(NameOf(path));
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened counts as having nothing to remove.
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        // ".<name>.tmp-<pid>-<n>": only names of exactly that form are ours to remove.
        const std::string_view rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // Needs text on both sides of the first dash: "12-3" passes, while "-3", "12" and "12-" do
        // not. A second dash ends up in `countText` and fails the digit test.
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) continue;
        const std::string_view pidText = rest.substr(0, dash);
        const std::string_view countText = rest.substr(dash + 1);
        const auto digits = [](std::string_view t) {
            // The length limit keeps `std::stol` within a 64-bit `long`; it throws on a number out
            // of range.
            return t.size() <= 10 && t.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (!digits(pidText) || !digits(countText)) continue;
        const long pid = std::stol(std::string(pidText));
        // The caller writes `path` on this thread only, so a file under this process's own number is left over from
        // an earlier process that had the same number. Another live process may be writing its file right now.
        const bool writerGone = pid == ::getpid() || (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        // Signal 0 delivers nothing and only tests whether the process exists. Just `ESRCH` proves
        // it gone; `EPERM` means it runs under another user, so its file stays.
        if (!writerGone) continue;
        if (::unlink((folder + "/" + std::string(name)).c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

bool Files::Delete(const std::string& path) {
    struct stat info {};
    // `lstat` does not follow links, so a link to a folder is not refused as one and the link
    // itself is removed.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(info.st_mode)) {
        Log::Warning("not deleting " + path + ": it is a folder");
        return false;
    }
    // `ENOENT` here means that something else removed the file after the check above, which is
    // still the wanted result.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Warning("could not delete " + path + ": " + std::strerror(errno));
    return false;
}

void Files::FailNextWriteAfter(std::size_t bytes) { g_failAfter = bytes; }

void Files::SimulateUnreadable(const std::string& path, bool immovable) {
    g_unreadable = path;
    // An empty path switches off both effects, whatever `immovable` says.
    g_immovable = immovable && !path.empty();
}

} // namespace engine::platform
