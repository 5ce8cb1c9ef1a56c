#pragma once
/// Whole-file reads and writes. Writes are atomic: a temporary file in the same folder is written, synced and renamed
/// over the target, then the folder is synced, so a crash or a failed write leaves either the old file or the new
/// one, never a mix. Paths are UTF-8 texts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class Files {
public:
    /// True when `path` is an existing regular file (links followed).
    static bool Exists(const std::string& path);
    /// The file's text with a leading UTF-8 byte-order mark dropped; nullopt when it cannot be read (a missing file
    /// silently, other failures with a log line). The bytes are not checked for valid UTF-8.
    static std::optional<std::string> ReadAllText(const std::string& path);
    /// The file's bytes; nullopt as for `ReadAllText`.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    /// Atomically replaces (or creates) the file with `text`, written as given with no byte-order mark. The folder
    /// must exist. False, with a log line, when anything fails; the old file is then untouched.
    static bool WriteAllText(const std::string& path, std::string_view text);
    /// Atomically replaces (or creates) the file with `bytes`; failures as for `WriteAllText`.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Replaces the file with `text` through a temporary file and a rename like `WriteAllText`, without waiting for
    /// the disk: a process killed at any moment leaves the old file or the new one, but after a power loss the file
    /// may be either or empty. For copies whose loss costs nothing the original does not also hold.
    static bool ReplaceAllText(const std::string& path, std::string_view text);
    /// `ReplaceAllText` for bytes.
    static bool ReplaceAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Reads like `ReadAllText` but logs nothing: nullopt with `error` "" for a missing file, else the reason.
    static std::optional<std::string> ReadAllTextQuietly(const std::string& path, std::string& error);
    /// Renames `from` to `to`, replacing a file there; logs nothing: false with the reason in `error`.
    static bool Rename(const std::string& from, const std::string& to, std::string& error);
    /// Removes the temporary files that atomic writes of `path` left behind in processes that no longer run (killed
    /// midway); a writer that is still running keeps its file. Call it from the thread that writes `path`. The
    /// number of files removed.
    static int RemoveStaleTemporaries(const std::string& path);
    /// Removes the file; true when no file is there afterwards (also when there was none). Folders are refused.
    static bool Delete(const std::string& path);

    /// Test hook: the next write stops after `bytes` bytes of the temporary file and fails as an I/O error would.
    /// One-shot; the preference store's tests use it too.
    static void FailNextWriteAfter(std::size_t bytes);
    /// Test hook: reads of `path` fail as for a file of another user; with `immovable` its renames fail too. "" ends
    /// it. Tests run as root, where permissions would not stop a read.
    static void SimulateUnreadable(const std::string& path, bool immovable);
};

} // namespace engine::platform
