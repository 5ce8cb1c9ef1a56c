/*
 * Answers by an exact, case-sensitive search through the list SettingsFile returns, which is
 * fetched anew on each call.
 */
#include "engine/platform/InstalledApps.h"

#include <algorithm>

#include "engine/platform/SettingsFile.h"

namespace engine::platform {

bool InstalledApps::IsInstalled(std::string_view id) {
    // Refused before the search, so an empty text in the list never counts as an app.
    if (id.empty()) return false;
    const std::vector<std::string> installed = SettingsFile::InstalledApps();
    return std::find(installed.begin(), installed.end(), id) != installed.end();
}

} // namespace engine::platform
