#pragma once
/// Base of the controllers that let the player act on a ragdoll figure (push, run, swipe): an animator and a score.
/// The controllers read the primary pointer (mouse button 0, which the first finger also drives) directly each
/// frame; they stay registered touch receivers but take no dispatched touch.

#include <cstdint>

#include "engine/core/Box.h"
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

    /// Empty; its only use is as a key in the message queue: while one of this controller's entries waits there,
    /// the swipe control does not count the pointer as held.
    virtual void funcPause(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// The animation wrapper: runs the creation step first when needed; adds one to the own object when none exists.
    AnimatorBehaviour* Animator();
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
