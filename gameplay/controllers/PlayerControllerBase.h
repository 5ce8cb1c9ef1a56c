#pragma once
/// Base of the controllers that let the player act on a ragdoll figure (push, run, swipe): an animator and a score.
///
/// Stand-in: the score and the reset and start hooks the stage calls; the pointer reading arrives with the player
/// controllers.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/input/TouchBehaviour.h"

class AnimatorBehaviour;

class PlayerControllerBase : public TouchBehaviour {
public:
    /// Abstract: stages carry a concrete controller.
    ~PlayerControllerBase() override = 0;

    /// The animation wrapper among the own object and its children, found at creation.
    engine::Ref<AnimatorBehaviour> m_animator;
    /// The controller's score.
    std::int32_t m_score = 0;

    /// Runs once: the receiver's creation, then the animator.
    void Awake() override;

    /// Nothing.
    void OnStart() {}
    /// Score 0, the score label to 0, and the stage's reset hook.
    void Reset();
    /// Adds `points` and shows the new total on the score label.
    void Score(std::int32_t points);
    /// `m_score`.
    std::int32_t Score() const { return m_score; }
    /// `m_score`.
    std::int32_t GetScore() const { return m_score; }
    /// The controller's world position.
    engine::Vector3 GetPosition();
};
