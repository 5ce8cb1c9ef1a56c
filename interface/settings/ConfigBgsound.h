#pragma once
/// The background-music toggle: the music switch is stored and shown, and switches no music.

#include "interface/settings/ConfigOption.h"

class ConfigBgsound : public ConfigOption {
public:
    /// The option's `Apply`, then reads the music switch back with no effect.
    void Apply() override;
};
