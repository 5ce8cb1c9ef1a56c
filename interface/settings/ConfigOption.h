#pragma once
/// One toggle of the settings view, bound to a stored switch: it shows its on-marker while it reads as on and stores
/// the switch (1 or 0) at once on every press. Switches stored inverted ("Not..." keys, 1 meaning off) set `inverse`.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "interface/buttons/ButtonBehaviour.h"

class ConfigOption : public ButtonBehaviour {
public:
    /// The stored key (set in the template); an empty one becomes the option object's name at creation, so options
    /// on objects of the same name share a key.
    std::string id;
    /// The object shown while the option reads as on (set in the template).
    engine::Ref<engine::GameObject> m_on;
    /// The stored switch; replaced by the stored value at creation.
    bool value = true;
    /// The switch is stored inverted (set in the template).
    bool inverse = false;

    /// The rectangle's creation step; then the key, and with a key the stored value (0 when absent) and `Apply`.
    void Awake() override;
    /// Flips the switch and applies it; true.
    bool Execute() override;

    /// Shows `m_on` when `value` differs from `inverse`, else hides it; then stores the key as 1 or 0.
    virtual void Apply();

    /// The marker shows (`value` differs from `inverse`).
    bool InverseIs() const { return value != inverse; }
    /// The stored key.
    const std::string& ID() const { return id; }
    /// The switch.
    bool Is() const { return value; }
};
