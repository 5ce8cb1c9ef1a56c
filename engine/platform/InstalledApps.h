#pragma once
/// Which other apps are installed. A desktop has no app registry, so the answer comes from the "installedApps" list
/// of `settings.json` in the data folder (see SettingsFile); no library is ever loaded to ask.

#include <string_view>

namespace engine::platform {

class InstalledApps {
public:
    /// True only when `id` is listed; false by default, for "" and when the settings file is missing or damaged.
    static bool IsInstalled(std::string_view id);
};

} // namespace engine::platform
