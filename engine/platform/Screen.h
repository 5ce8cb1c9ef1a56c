#pragma once
/// The screen the game draws on: the window's portrait frame in drawable pixels (the 540 x 1080 design scaled to fit
/// the window, whatever its shape; headless: 540 x 1080), the display's density and desktop mode, the orientation
/// that follows from the size, the safe area and the screen saver switch.

#include "engine/core/math/Rect.h"

namespace engine::platform {

/// A display mode: pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    /// `SetSleepTimeout` values: never dim the screen; follow the system setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    /// The frame's width in drawable pixels (high-density displays count real pixels); headless 540.
    static int Width();
    /// The frame's height in drawable pixels (twice its width); headless 1080.
    static int Height();
    /// Dots per inch reported by the display (the frame's pixels are the display's); 0 when unknown and headless.
    static float Dpi();
    /// The desktop mode of the window's display; headless 540 x 1080 at 60.
    static Resolution CurrentResolution();
    /// `Portrait` when the height is at least the width, else `LandscapeLeft`.
    static ScreenOrientation Orientation();
    /// The whole screen minus the insets tests may set, origin at the bottom left.
    static Rect SafeArea();
    /// Tests only: pixels cut from each side of the safe area (until the next reset).
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    /// `NeverSleep` turns the screen saver off; `SystemSetting` (or any other value) lets the system decide.
    static void SetSleepTimeout(int timeout);
    /// The last value set (`SystemSetting` at start).
    static int SleepTimeout();

    // --- engine use only ---
    /// The window system reports the frame's size (and tests may set one); sizes below 1 become 1.
    static void SetSize(int width, int height);
    /// The window system reports the display's density and desktop mode.
    static void SetDisplayInfo(float dpi, Resolution desktop);
    /// Applies the sleep timeout once video is up (it may be set before the window opens).
    static void ApplySleepTimeout();
    /// Headless answers again (tests).
    static void ResetForTests();
};

} // namespace engine::platform
