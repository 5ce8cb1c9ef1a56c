#pragma once
/// Remembers which content passed the start-up check, so an unchanged game does not build every scene and template
/// again at each start. The content is identified by a fingerprint over the executable and every file under
/// `content/` (relative path, size, modification time): any edit, added or removed file, or new build gives a new
/// fingerprint and a full check. Passed fingerprints are kept in `$XDG_CACHE_HOME/scopeshot/content-checked.txt`
/// (else `~/.cache/...`); without a usable cache folder every start checks.

#include <cstdint>
#include <string>

namespace engine {

class ContentCheckCache {
public:
    /// The fingerprint of the executable and of the files under `contentFolder`; 0 when the folder cannot be read.
    static std::uint64_t Fingerprint(const std::string& contentFolder);
    /// True when `fingerprint` (non-zero) passed a check before.
    static bool IsKnownGood(std::uint64_t fingerprint);
    /// Records that `fingerprint` passed; keeps the newest few so several checkouts can share the cache.
    static void RememberGood(std::uint64_t fingerprint);
    /// The cache file in use ("" when there is no cache folder). Tests point it elsewhere with `SetFileForTests`.
    static std::string File();
    /// Uses `path` as the cache file ("" restores the default).
    static void SetFileForTests(const std::string& path);
};

} // namespace engine
