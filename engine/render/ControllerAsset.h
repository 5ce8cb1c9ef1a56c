#pragma once
/// An animation controller's description: parameters, and per layer its states, default state and transitions.
/// Loaded from `content/<path>.json`:
///     {"parameters": [{"name": "Death", "type": "Trigger"}, {"name": "Move", "type": "Float", "default": 0}],
///      "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
///                  "states": [{"name": "Idle", "clip": "Animations/Idle", "speed": 1, "loop": true}, ...],
///                  "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.25,
///                                   "conditions": [{"parameter": "Move", "mode": "Greater", "threshold": 0.1}]},
///                                  {"from": "Any", "to": "Death", "conditions": [{"parameter": "Death"}]},
///                                  {"from": "WakeUp", "to": "Idle", "exitTime": 1}]}]}
/// One layer may be written at the top level instead (`defaultState`, `states`, `transitions`). Parameter types:
/// Float, Int, Bool, Trigger. Condition modes: If (default), IfNot, Greater, Less, Equals, NotEqual. A state's
/// `clip` is a resource path or an inline clip object (as `AnimationClip` reads it); `loop` defaults to the clip's.
/// `exitTime` (normalised time of the source state) makes a transition wait for it; a transition needs conditions,
/// an exit time or both. "Any" transitions never go to the state already playing unless `canTransitionToSelf`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine::render {

class AnimationClip;

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct ControllerParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct ControllerState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
};

struct ControllerTransition {
    /// State index, or -1 for any state.
    int from = -1;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    /// Seconds of cross-fade; 0 switches at once.
    float duration = 0;
    bool canTransitionToSelf = false;
};

struct ControllerLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<ControllerState> states;
    std::vector<ControllerTransition> transitions;
    /// The state of that name, or -1.
    int FindState(std::string_view stateName) const;
};

class ControllerAsset : public Object {
public:
    std::string TypeName() const override { return "ControllerAsset"; }

    /// The controller of `content/<path>.json`, or nullptr.
    static std::shared_ptr<ControllerAsset> LoadFile(std::string_view path);
    /// Reads a description; nullptr with `error`.
    static std::shared_ptr<ControllerAsset> FromJson(const nlohmann::json& description, std::string_view name,
                                                     std::string& error);
    /// Parses JSON text (tests and tools); nullptr with `error`.
    static std::shared_ptr<ControllerAsset> FromText(std::string_view text, std::string_view name, std::string& error);

    /// Parameters in file order.
    const std::vector<ControllerParameter>& Parameters() const { return m_parameters; }
    /// Layers in file order (at least one).
    const std::vector<ControllerLayer>& Layers() const { return m_layers; }
    /// The parameter of that name, or nullptr.
    const ControllerParameter* FindParameter(std::string_view name) const;

private:
    std::vector<ControllerParameter> m_parameters;
    std::vector<ControllerLayer> m_layers;
};

} // namespace engine::render
