#pragma once
/// `settings.json` in the data folder: the desktop's answers to questions a phone would answer itself (which other
/// apps are installed, whether the network is reachable). Written by a user or a test, never by the game.
///   {"installedApps": ["com.example.app", ...], "reachable": true|false}
/// Both keys are optional. A file that is not a JSON object is logged once and ignored; a key of the wrong type is
/// logged once and ignored. The file is read again whenever it changes.

#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

class SettingsFile {
public:
    /// The ids listed under "installedApps"; empty when absent, damaged or the file is missing.
    static std::vector<std::string> InstalledApps();
    /// The "reachable" value when present and a boolean.
    static std::optional<bool> Reachable();
    /// `<data folder>/settings.json`.
    static std::string Path();
};

} // namespace engine::platform
