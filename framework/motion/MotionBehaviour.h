#pragma once
/// The generic eased tween: waits `delay`, advances `fTime` by `fSpeed` per second, hands the eased progress to
/// `Apply` of the subclass and, at the end, runs its end action and its one-shot end callback. Created disabled;
/// `Play` starts it, the end disables it again, `Cencel` freezes it without any end action.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/FieldCodec.h"
#include "framework/motion/DelayBehaviour.h"
#include "framework/queue/tagCallback.h"

/// What a tween does when it ends. `END` acts like `NOTHING`.
enum class MotionEndAction : std::int32_t { NOTHING = 0, COMPONENT_DESTROY = 1, DESTROY = 2, END = 3 };

template <>
struct engine::EnumNames<MotionEndAction> {
    static const std::vector<std::pair<const char*, MotionEndAction>>& Table();
};

class MotionBehaviour : public DelayBehaviour {
public:
    /// Progress: 0 at start, the tween ends when it reaches 1.
    float fTime = 0.0f;
    /// Progress per second (1 / duration).
    float fSpeed = 1.0f;
    /// Ease exponent.
    float fPower = 2.0f;
    /// Counts delay and progress in unscaled frame time (set in the scene).
    bool unscaleDeltaTime = false;
    /// What happens when the tween ends.
    MotionEndAction endAction = MotionEndAction::NOTHING;

    /// The chain's creation step, then the component disables itself.
    void Awake() override;
    /// One step of delay or progress while enabled.
    void Update() override;

    /// Duration exactly 0: `Apply`(1) at once and nothing else. Otherwise restarts from the subclass's start value:
    /// `fTime` = 0, positive duration / power / delay replace speed / exponent / delay (negative keeps them), the
    /// end action is stored and the component is enabled.
    void Play(float duration, float power, float delay, MotionEndAction action);
    /// Stores the one-shot end callback (overwriting an earlier one); a missing callback is ignored.
    void SetCallback(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Active and enabled.
    bool IsAction() const;
    /// Disables the component; progress, delay and callback stay, no end action runs.
    void Cencel();
    /// Sets the enabled state only when it differs.
    void SetEnabled(bool enabled);

protected:
    /// Called at the end, before the end action. Empty here.
    virtual void OnComplete() {}
    /// Shows the eased progress (at most 1). Empty here.
    virtual void Apply(float progress) { (void)progress; }

    std::unique_ptr<tagCallback> m_callback;
};
