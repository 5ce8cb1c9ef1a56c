#pragma once
/// The vibration toggle: besides storing its switch it hands the new state to the device settings at once.

#include "interface/settings/ConfigOption.h"

class ConfigVibrate : public ConfigOption {
public:
    /// The option's `Apply`, then the device's vibration setting follows the stored switch.
    void Apply() override;
};
