/*
 * Answers screen questions from one shared state that starts with the headless values and is
 * overwritten by the setters. Orientation and safe area are computed from it on each call, so they
 * follow a size change without being stored. Only the sleep timeout reaches out to SDL, and only
 * while its video part is running.
 */
#include "engine/platform/Screen.h"

#include <SDL2/SDL.h>

namespace engine::platform {

namespace {
struct ScreenState {
    int width = 540;
    int height = 1080;
    float dpi = 0.0f;
    Resolution desktop{540, 1080, 60};
    float insetLeft = 0, insetBottom = 0, insetRight = 0, insetTop = 0;
    int sleepTimeout = Screen::SystemSetting;
};
ScreenState& S() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
Resolution Screen::CurrentResolution() { return S().desktop; }

ScreenOrientation Screen::Orientation() {
    return S().height >= S().width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Rect Screen::SafeArea() {
    const ScreenState& s = S();
    const float w = static_cast<float>(s.width) - s.insetLeft - s.insetRight;
    const float h = static_cast<float>(s.height) - s.insetBottom - s.insetTop;
    // With width 540 and insets 20 and 30 the area is 490 wide; insets of 300 on both sides would
    // give -60, which becomes 0.
    return Rect(s.insetLeft, s.insetBottom, w > 0 ? w : 0, h > 0 ? h : 0);
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    ScreenState& s = S();
    s.insetLeft = left;
    s.insetBottom = bottom;
    s.insetRight = right;
    s.insetTop = top;
}

void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    // The value is stored first, so when video is not up yet a later ApplySleepTimeout can still
    // put it into effect.
    ApplySleepTimeout();
}

int Screen::SleepTimeout() { return S().sleepTimeout; }

void Screen::ApplySleepTimeout() {
    // Without video (headless runs, tests) there is no screen saver to switch.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // SDL may start video with the screen saver disabled, so following the system takes an
    // explicit call too.
    if (S().sleepTimeout == NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void Screen::SetSize(int width, int height) {
    // A minimum of 1 keeps the size usable as a divisor.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}

void Screen::SetDisplayInfo(float dpi, Resolution desktop) {
    S().dpi = dpi > 0 ? dpi : 0.0f;
    S().desktop = desktop;
}

// Replaces the whole state, insets and timeout included, without calling SDL.
void Screen::ResetForTests() { S() = ScreenState{}; }

} // namespace engine::platform
