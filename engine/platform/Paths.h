#pragma once
/// Where the game's files live: the per-user data folder (preferences, caches, events), the shipped `data/` and
/// `content/` folders, and the one safe way to turn an untrusted file name into a path inside a folder.
/// Paths are UTF-8 texts.

#include <string>
#include <string_view>

namespace engine::platform {

class Paths {
public:
    /// The data folder, created (with parents) when missing: the folder set by `SetDataFolder`, else
    /// `$XDG_DATA_HOME/scopeshot` when that is absolute, else `~/.local/share/scopeshot`. A folder that cannot be
    /// created is logged once and still returned (writes into it then fail and log).
    static std::string DataFolder();
    /// Chooses the data folder (`--data-dir`; tests); relative paths are made absolute now. "" restores the default.
    static void SetDataFolder(std::string_view folder);
    /// Creates the data folder and checks that a file can be written in it; false (with one error line) when not.
    /// For the executable's start-up.
    static bool EnsureDataFolder();
    /// `<data folder>/cache`, created when missing.
    static std::string CacheFolder();
    /// The machine's cache for this program, shared by every data folder (what depends on the executable, the
    /// content or the driver, not on the player): `$XDG_CACHE_HOME/scopeshot` when that is absolute, else
    /// `~/.cache/scopeshot`; "" when neither can be told. Not created here.
    static std::string MachineCacheFolder();

    /// Sets the folder holding the shipped `data/` and `content/` (the executable's `--root` or its own search).
    static void SetRoot(std::string_view root);
    /// The root in use: the one set, else the source tree the engine was built from, else the working folder.
    static std::string Root();
    /// `<root>/data`: the shipped text data, read-only.
    static std::string StreamingAssets();
    /// `<root>/content`: scenes, templates, sprites, sounds, fonts.
    static std::string ContentFolder();

    /// `folder/name` when `name` stays inside `folder`; "" when `name` is empty, absolute, holds a ".." component,
    /// a backslash or a NUL, names the folder itself, or resolves outside it through a symbolic link (existing or
    /// dangling) anywhere along the way.
    static std::string ResolveInside(std::string_view folder, std::string_view name);
};

} // namespace engine::platform
