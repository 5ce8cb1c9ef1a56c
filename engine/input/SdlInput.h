#pragma once
/// Turns SDL's keyboard, mouse and finger events into `Input` events: positions in pixels of the game's frame from
/// its bottom left, mouse events that SDL made up from touches dropped (the fingers report themselves), key repeats
/// dropped, each new finger given the lowest free id from 0.
///
/// The frame may cover only part of the window (bars beside or above it). A press on a bar reaches nothing: the
/// button or finger is ignored until its release. A press inside the frame is followed everywhere, so a drag that
/// leaves the frame still moves and ends (with positions beyond the frame's edges).

#include "engine/core/math/Vector2.h"

union SDL_Event;

namespace engine::input {

/// Where events land: the window in screen units, its drawable in pixels, and the frame inside the drawable
/// (pixels, origin at the drawable's bottom left).
struct PointerSpace {
    int windowWidth = 540, windowHeight = 1080;
    int drawableWidth = 540, drawableHeight = 1080;
    int frameX = 0, frameY = 0, frameWidth = 540, frameHeight = 1080;

    /// A window position (screen units from the top left) in frame pixels from the frame's bottom left.
    Vector2 FromWindow(float x, float y) const;
    /// A position normalised to the window (0..1 from the top left) in frame pixels.
    Vector2 FromNormalised(float x, float y) const;
    /// True when a frame position lies on the frame.
    bool Inside(const Vector2& framePosition) const;
};

class SdlInput {
public:
    /// True when the event was an input event (queued or ignored).
    static bool Translate(const SDL_Event& event, const PointerSpace& space);
    /// Forgets the finger ids handed out (focus loss cancels every touch; tests).
    static void Reset();
};

} // namespace engine::input
