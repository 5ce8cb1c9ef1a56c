#pragma once
/// A countdown label in minutes and seconds ("02:05") that clears the stage when it reaches zero. It counts in game
/// time while its component is enabled, whether or not play runs: the scene gives the remaining time and enables it.
/// The stage refuses the clear while play is not running, so a timer that runs out before play still just stops at
/// "00:00".

#include <string>

#include "engine/core/Ref.h"
#include "framework/canvas/TextBehaviour.h"

class TimerBehaviour : public TextBehaviour {
public:
    /// Seconds left (set in the scene or by `ON`).
    float fRemaining = 0.0f;

    /// The live timer, or none.
    static TimerBehaviour* Get() { return instance.Get(); }

    /// Becomes the live timer, then the label's creation step.
    void Awake() override;
    /// Clears the live timer, whichever timer it holds.
    void OnDestroy() override;
    /// One step of the countdown; at zero the stage's `Clear` (no delay, when a stage exists), then the timer stops.
    void Update() override;

    /// `fRemaining` = `seconds`; a positive value also enables the timer.
    void ON(float seconds);
    /// Activates the timer's object.
    void Active();
    /// Deactivates the timer's object.
    void Inactive();

    /// The label text of `seconds`: whole minutes and whole seconds, each zero-padded to two digits at least.
    static std::string Format(float seconds);

private:
    inline static engine::Ref<TimerBehaviour> instance;
};
