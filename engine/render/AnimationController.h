#pragma once
/// Runs a `ControllerAsset` on its object: parameters (float, int, bool, trigger), per layer a current state and at
/// most one cross-fade, and the pose written to the object's descendants each frame (engine work, scaled time x
/// `Speed`). Each frame, per layer: state times advance, a finished cross-fade lands, then the first transition
/// whose conditions hold (and whose exit time has passed) fires, "Any" transitions first; a trigger is consumed by
/// the transition it fires, and stays set until then. Layers after the first override it by their weight.
/// `Play` switches at once. Unknown states and parameters do nothing, silently. A disabled controller writes nothing,
/// leaving its bones to physics.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PoseBinder.h"

namespace engine::render {

class ControllerAsset;
struct ControllerTransition;

/// A layer's current state.
struct AnimatorStateInfo {
    std::string name;
    /// Time in the state over the clip's length (a state without clip counts as 1 s): 1 or more at the end.
    float normalizedTime = 0;
    /// The clip's length in seconds (1 without clip).
    float length = 1;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class AnimationController : public Component {
public:
    AnimationController();
    ~AnimationController() override;
    void Awake() override;

    /// The asset run, or nullptr.
    ControllerAsset* Controller() const;
    /// Replaces the asset: parameters take their defaults, each layer enters its default state.
    void SetController(ControllerAsset* controller);

    /// Sets a trigger until a transition consumes it; unknown names do nothing.
    void SetTrigger(std::string_view name);
    /// Clears a trigger; unknown names do nothing.
    void ResetTrigger(std::string_view name);
    /// A bool parameter; false for an unknown name.
    bool GetBool(std::string_view name) const;
    /// Sets a bool parameter; unknown names do nothing.
    void SetBool(std::string_view name, bool value);
    /// A float parameter; 0 for an unknown name.
    float GetFloat(std::string_view name) const;
    /// Sets a float parameter; unknown names do nothing.
    void SetFloat(std::string_view name, float value);
    /// An int parameter; 0 for an unknown name.
    int GetInteger(std::string_view name) const;
    /// Sets an int parameter; unknown names do nothing.
    void SetInteger(std::string_view name, int value);
    /// True while a trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;

    /// Playback speed, times scaled time; default 1.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Layers of the asset (0 without one).
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    /// A layer's weight; 0 for an unknown layer.
    float LayerWeight(int layer) const;
    /// Weight 0..1 (clamped); the first layer is always at 1.
    void SetLayerWeight(int layer, float weight);

    /// Enters `state` of `layer` at once, from its start, ending any cross-fade.
    void Play(std::string_view state, int layer = 0);
    /// The current state (the source while cross-fading); an empty name without asset or layer.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// True while the layer cross-fades.
    bool IsInTransition(int layer = 0) const;

    // --- engine use only ---
    /// One frame of `deltaTime` seconds (scaled): states, transitions and the written pose.
    void Step(float deltaTime);

private:
    friend struct AnimationControllerFields;
    struct Parameter {
        std::string name;
        int type = 0;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float time = 0;
        int next = -1;
        float nextTime = 0;
        float fade = 0;
        float fadeDuration = 0;
        float weight = 1;
    };
    Parameter* Find(std::string_view name, int type);
    const Parameter* Find(std::string_view name, int type) const;
    void Restart();
    bool ConditionsHold(const ControllerTransition& transition) const;
    float Normalized(int layer, int state, float time) const;
    void SampleState(int layer, int state, float time, PoseBinder::Pose& out);

    Ref<ControllerAsset> m_controller;
    float m_speed = 1.0f;
    const ControllerAsset* m_started = nullptr;
    std::vector<Parameter> m_parameters;
    std::vector<LayerState> m_layers;
    PoseBinder m_binder;
    PoseBinder::Pose m_pose, m_scratch, m_layerPose;
};

} // namespace engine::render
