#pragma once
/// The button of the failed view that replays the stage. It acts once: it disables itself after the first use.

#include "interface/buttons/ButtonBehaviour.h"

class ButtonRestart : public ButtonBehaviour {
public:
    /// Disabled: false. Otherwise closes the failed view, restarts the stage through the game controller when the
    /// application exists, disables itself and answers true.
    bool Execute() override;
};
