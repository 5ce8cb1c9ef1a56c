#pragma once
/// Turns SDL's keyboard, mouse and finger events into `Input` events: positions in drawable pixels from the bottom
/// left, mouse events that SDL made up from touches dropped (the fingers report themselves), key repeats dropped,
/// each new finger given the lowest free id from 0.

union SDL_Event;

namespace engine::input {

class SdlInput {
public:
    /// Sizes of the window in screen units and of its drawable in pixels. True when the event was an input event.
    static bool Translate(const SDL_Event& event, int windowWidth, int windowHeight, int drawableWidth,
                          int drawableHeight);
    /// Forgets the finger ids handed out (focus loss cancels every touch; tests).
    static void Reset();
};

} // namespace engine::input
