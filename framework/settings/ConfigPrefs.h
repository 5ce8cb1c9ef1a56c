#pragma once
/// The player's three settings switches: sound effects, background music and vibration. Each is stored inverted
/// under its own integer key, so a key never written reads as "on" and any non-zero value as "off". The switches are
/// read at each use; nothing caches them. The settings view writes the keys.

class ConfigPrefs {
public:
    /// "NotSound" is 0 or absent: every sound played through `CSound` may play.
    static bool IsSoundOn();
    /// "NotBgsound" is 0 or absent. Shown by the settings view only: no music listens to it.
    static bool IsBgsoundOn();
    /// "NotVibration" is 0 or absent. Handed on to the device settings; the shot's own vibration reads no switch.
    static bool IsVibrationOn();
};
