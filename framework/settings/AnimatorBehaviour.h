#pragma once
/// A null-safe wrapper over the animation controller of its object (or below): plays states by name, sets and
/// reads parameters, speed and layer weights. Every operation does nothing, or answers 0 / false, when no controller
/// is found or a name is empty.
///
/// Deliberate, each of them: `Play` records the name even without a controller, and `IsEnd` is
/// true right after `Play` until the controller has entered the played state.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationController.h"
#include "framework/shell/TransformBehaviour.h"

namespace engine::render {
class ControllerAsset;
}

class AnimatorBehaviour : public TransformBehaviour {
public:
    /// The controller, found lazily; none until found.
    engine::Ref<engine::render::AnimationController> m_animator;
    /// The state entered before each played one, and at the first frame (set in the scene).
    std::string DefaultAnimationName;
    /// The state last started by `Play`; empty at start.
    std::string m_playing;

    /// The creation step: the base's, then the first controller on the object or below among active objects.
    void Awake() override;
    /// Just before the first frame: with a default name, `Play` (default, 1).
    void Start() override;

    /// `m_animator`; when missing, the first controller on the object or below among active objects, else among
    /// inactive ones too (kept once found).
    engine::render::AnimationController* Animator();
    /// With a new, non-empty name: records it, then (with a controller) starts the default state, then the named
    /// one, then sets the playback speed. The same name again changes nothing, not even the speed.
    void Play(std::string_view name, float speed);
    /// `Play` (name, 1).
    void ON(std::string_view name);
    /// `Play` (default name, 1).
    void Default();
    /// Queued-callback form of `ON`: w text plays it; anything else does nothing.
    void funcPlay(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Sets the trigger parameter.
    void Trigger(std::string_view name);
    /// Resets the trigger parameter.
    void ResetTrigger(std::string_view name);
    /// Sets the boolean parameter.
    void Bool(std::string_view name, bool value);
    /// The boolean parameter.
    bool IsBool(std::string_view name);
    /// Queued-callback form of `Bool`: w text, l a flag (true when l is no flag).
    void funcBool(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// The float parameter.
    float Float(std::string_view name);
    /// Sets the float parameter only when the value differs from the current one.
    void Float(std::string_view name, float value);
    /// The integer parameter.
    std::int32_t Int(std::string_view name);
    /// Sets the integer parameter only when the value differs from the current one.
    void Int(std::string_view name, std::int32_t value);
    /// The controller's playback speed.
    float Speed();
    /// Sets the playback speed.
    void Speed(float value);
    /// Queued-callback form of `Speed` (value): w a float.
    void funcSetSpeed(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Replaces the controller's asset; false for a missing asset or controller.
    bool Set(engine::render::ControllerAsset* controller);
    /// The current state of layer 0 has this name.
    bool IsName(std::string_view name);
    /// The normalized time of the current state of layer 0.
    float GetNormalizeTime();
    /// The current state has run to its end, or is not the one last played.
    bool IsEnd();
    /// Sets the layer's weight, then writes the controller to the log.
    void SetLayerWaeight(std::int32_t layer, float weight);
    /// Enables the controller and this component.
    void Active();
    /// Disables the controller and this component.
    void Inactive();
    /// Changes this component's enabled flag only when it differs.
    void SetEnabled(bool enabled);
};
