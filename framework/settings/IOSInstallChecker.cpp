/*
 * Answers whether a package is installed by way of an integer query, in which a null id counts as
 * 0.
 */
#include "framework/settings/IOSInstallChecker.h"

#include "engine/platform/InstalledApps.h"

int IOSInstallChecker::isArdentixInstalled(const char* packageId) {
    if (!packageId) return 0;
    return engine::platform::InstalledApps::IsInstalled(packageId) ? 1 : 0;
}

bool IOSInstallChecker::IsPackageInstalled(const std::string& packageId) {
    return isArdentixInstalled(packageId.c_str()) == 1;
}
