#pragma once
/// Whether the network can be reached, as the game's offline branches ask it. The desktop answers from its network
/// interfaces; `settings.json` ("reachable": true|false) overrides that, and tests may override both in code.

#include <optional>

namespace engine::platform {

/// A desktop never reports a carrier data network; the value exists for the game's comparisons.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
public:
    /// The code override when set, else "reachable" of `settings.json` (true: `ViaLocalAreaNetwork`, false:
    /// `NotReachable`), else `FromInterfaces()`.
    static NetworkReachability Current();
    /// `ViaLocalAreaNetwork` when an interface other than loopback is up and holds an IPv4 or IPv6 address, else
    /// `NotReachable`.
    static NetworkReachability FromInterfaces();
    /// Test hook: fixes the answer of `Current()`; nullopt removes the override.
    static void SetOverride(std::optional<NetworkReachability> reachability);
};

} // namespace engine::platform
