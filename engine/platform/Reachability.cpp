/*
 * Picks the answer from three sources in falling priority: a value held in memory, the settings
 * file, then a scan of the system's interfaces. The scan looks only at local interface state and
 * sends nothing, so a positive answer does not prove that a remote host responds.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/platform/SettingsFile.h"

namespace engine::platform {

namespace {
std::optional<NetworkReachability> g_override;
} // namespace

NetworkReachability Reachability::Current() {
    if (g_override) return *g_override;
    // The condition tests whether the setting is present, not its value, so a stored false still
    // decides and skips the scan.
    if (const std::optional<bool> reachable = SettingsFile::Reachable())
        return *reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
    return FromInterfaces();
}

NetworkReachability Reachability::FromInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, and reading its family would
        // dereference null.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        reachable = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_UP) != 0 &&
                    (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    // The list belongs to the caller, and the loop leaves by its condition so that this release is
    // reached.
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { g_override = reachability; }

} // namespace engine::platform
