#pragma once
/// The SDL window with its OpenGL 3.3 core context (functions through libepoxy). Windowed runs open a resizable
/// portrait window of 540 x 1080 with vsync; headless runs that ask for a picture open a hidden window on SDL's
/// offscreen driver (EGL on Mesa), which needs no display server.
///
/// Whatever shape the window takes, the game draws into its portrait frame: the 540 x 1080 design scaled to the
/// largest size of that shape that fits the drawable, centred, with plain bars beside or above it. The frame is
/// what the engine reports as the screen.

#include <string>

struct SDL_Window;

namespace engine::render {

/// A rectangle of drawable pixels, origin at the bottom left (as GL counts them).
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameRect&) const = default;
};

class Window {
public:
    /// The one window.
    static Window& Get();

    /// Opens the window and makes its context current. `offscreen`: SDL's offscreen driver, hidden, no vsync.
    /// False with `error` when video, the window or a 3.3 core context cannot be had. A visible window needs a
    /// real display: when SDL only found a driver without one (offscreen, dummy) that nobody asked for through
    /// SDL_VIDEODRIVER, `error` is exactly `NoDisplayError`.
    bool Open(bool offscreen, std::string& error);
    /// The one line a windowed start without a display stops with.
    static constexpr const char* NoDisplayError = "no display to open the game window on; use --headless";
    /// True between a successful `Open` and `Close`.
    bool IsOpen() const { return m_window != nullptr; }
    /// True for the hidden window of headless pictures.
    bool IsOffscreen() const { return m_offscreen; }
    /// The SDL window, or nullptr.
    SDL_Window* Handle() const { return m_window; }
    /// The size in pixels the context draws into (the window size times the display's scale).
    void DrawableSize(int& width, int& height) const;
    /// The window's size in screen units (what mouse events use).
    void WindowSize(int& width, int& height) const;
    /// The portrait frame inside the current drawable.
    FrameRect Frame() const;
    /// The portrait frame for a drawable of `width` x `height` pixels: the largest rectangle of the design's shape
    /// (width : height = 1 : 2) that fits, centred (an odd pixel left over goes to the right or top bar). Never
    /// smaller than 1 x 2: a drawable below that gets the smallest frame at its bottom left.
    static FrameRect FitFrame(int width, int height);
    /// A `frameWidth` x `frameHeight` picture centred in a drawable of `width` x `height`, as `FitFrame` places it.
    static FrameRect Centre(int frameWidth, int frameHeight, int width, int height);
    /// Shows the back buffer.
    void Swap();
    /// Takes a visible window off the screen, keeping the context (the quit sequence).
    void Hide();
    /// Destroys context and window and shuts SDL's video down.
    void Close();

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen = false;
};

} // namespace engine::render
