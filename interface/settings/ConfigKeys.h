#pragma once
/// The stored keys of the three settings switches, by name. The options of the settings view carry their keys in the
/// template; nothing reads these constants.

class ConfigKeys {
public:
    static constexpr const char* NotBgsound = "NotBgsound";
    static constexpr const char* NotSound = "NotSound";
    static constexpr const char* NotVibration = "NotVibration";
};
