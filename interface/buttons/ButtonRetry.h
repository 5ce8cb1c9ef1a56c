#pragma once
/// The button of the failed view that only closes it (deliberate: it replays nothing and stays enabled; the view
/// carries a restart button beside it for that).

#include "interface/buttons/ButtonBehaviour.h"

class ButtonRetry : public ButtonBehaviour {
public:
    /// Closes the failed view; true.
    bool Execute() override;
};
