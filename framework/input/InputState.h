#pragma once
/// The game's one input switch and the "is the pointer on the interface" test.
///
/// The stage changes turn input off while a stage scene is swapped and back on once the new one has loaded; while it
/// is off the touch poller reads nothing at all.

#include "engine/core/Box.h"

class InputState {
public:
    /// Polling and dispatch run only while this is true; true at start.
    inline static bool enabled = true;

    /// True when the interface event system sees a pointer over an interface ray-cast target, or when an interface
    /// object is selected.
    static bool IsPointerOverUI();
    /// Callback form: `enabled` = w when w is a boxed bool; anything else changes nothing. l is ignored. Offered.
    static void funcSetEnabled(engine::BoxPtr wParam, engine::BoxPtr lParam);
};
