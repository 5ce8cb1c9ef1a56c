#pragma once
/// The button that leads from a finished stage to the next one: through a live finish view when there is one, else
/// straight to the next stage. It acts once: it disables itself, so repeated taps during the scene change do nothing.

#include "interface/buttons/ButtonBehaviour.h"

class ButtonNextStage : public ButtonBehaviour {
public:
    /// Disabled, or the finish view live but disabled: false. A live finish view gets its next-stage hand-off queued
    /// 0.35 s of game time later and is disabled; otherwise the game controller's `NextStage` (false) runs at once.
    /// Then the button disables itself; true.
    bool Execute() override;
};
