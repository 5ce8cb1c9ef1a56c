#pragma once
/// Whether an app with a given package id is installed. The desktop loads no native library to ask: the answer comes
/// from the installed-apps list of the settings file in the data folder (none by default).

#include <string>

class IOSInstallChecker {
public:
    /// True only when the query answers exactly 1.
    static bool IsPackageInstalled(const std::string& packageId);

private:
    /// Stands in for the native entry point of that name: 1 installed, 0 not.
    static int isArdentixInstalled(const char* packageId);
};
