#pragma once
/// The wheel view's second button: spins the wheel again after a finished spin. Deliberate: no advertisement is
/// requested; the spin is granted on the press.

#include "interface/buttons/ButtonBehaviour.h"

class ButtonRouletteRewardAd : public ButtonBehaviour {
public:
    /// The wheel view among its parents: when there is one and it is not spinning, clears its completed flag and
    /// rolls it. True in any case.
    bool Execute() override;
};
