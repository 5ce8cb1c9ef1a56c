#pragma once
/// Where the event system reads the pointers from: this frame's touches and mouse state, from engine/input. Also
/// installs the interface's answer to input scripts' object paths (the centre of an interface rectangle).

#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine::ui {

/// One frame of pointer input: touches in order of press, and the mouse.
struct PointerFrame {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    struct Touch {
        int fingerId = 0;
        /// Pixels from the bottom-left.
        Vector2 position{0.0f, 0.0f};
        Phase phase = Phase::Began;
    };
    std::vector<Touch> touches;
    Vector2 mousePosition{0.0f, 0.0f};
    /// Per mouse button 0, 1, 2: went down this frame, is held, went up this frame.
    bool mouseDown[3] = {false, false, false};
    bool mouseHeld[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 scrollDelta{0.0f, 0.0f};
};

class PointerInput {
public:
    /// This frame's pointers, as engine/input reports them.
    static void Read(PointerFrame& frame);
};

} // namespace engine::ui
