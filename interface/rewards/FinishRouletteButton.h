#pragma once
/// The finish roulette's button: takes the payout, then hands the finish view over to the next stage.

#include "interface/buttons/ButtonBehaviour.h"

class FinishRouletteButton : public ButtonBehaviour {
public:
    /// Only while this button and a live finish view are enabled and a roulette is live: takes the roulette at the
    /// button's position, queues the view's next-stage hand-off after 2 s of game time, disables the view and this
    /// button, true. Otherwise nothing and false.
    bool Execute() override;
};
