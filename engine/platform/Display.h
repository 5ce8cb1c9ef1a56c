#pragma once
/// The physical display the window is on (not the render size): its native pixels. Headless 540 x 1080.

namespace engine::platform {

class Display {
public:
    /// Native width in pixels of the main display's desktop mode.
    static int SystemWidth();
    /// Native height in pixels of the main display's desktop mode.
    static int SystemHeight();
};

} // namespace engine::platform
