#pragma once
/// Network switches the game may ask for. The desktop never lets a game change them, so requests are only logged.

namespace engine::platform {

class Network {
public:
    /// Logs "wifi enabled: true|false" and changes nothing.
    static void SetWifiEnabled(bool enabled);
};

} // namespace engine::platform
