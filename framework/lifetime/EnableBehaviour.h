#pragma once
/// Sets its object active or inactive once, at a chosen moment, and removes itself. `Activate` of `Utility` takes a
/// pending one off an object first, so that it can no longer hide the object later.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

/// When an `EnableBehaviour` applies its state. `ENABLE` and `END` never apply (`END` marks one that has applied).
enum class EnableTiming : std::int32_t { NOTHING = 0, AWAKE = 1, ENABLE = 2, START = 3, UPDATE = 4, END = 5 };

template <>
struct engine::EnumNames<EnableTiming> {
    static const std::vector<std::pair<const char*, EnableTiming>>& Table();
};

class EnableBehaviour : public engine::Component {
public:
    /// The moment to apply (set in the scene or template).
    EnableTiming OnStart = EnableTiming::NOTHING;
    /// The active state to apply (set in the scene or template).
    bool Enabled = false;

    /// Applies with `NOTHING` or `AWAKE`, when this component is enabled.
    void Awake() override;
    /// Applies with `START`.
    void Start() override;
    /// Applies with `UPDATE`.
    void Update() override;
    /// Disables this component, so the per-frame check runs in the first frame only.
    void LateUpdate() override;

private:
    /// Marks it applied, sets the object's active state to `Enabled` and destroys this component.
    void Apply();
};
