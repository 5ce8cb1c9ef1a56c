#pragma once
/// The SDL window with its OpenGL 3.3 core context (functions through libepoxy). Windowed runs open a resizable
/// portrait window of 540 x 1080 with vsync; headless runs that ask for a picture open a hidden window on SDL's
/// offscreen driver (EGL on Mesa), which needs no display server.

#include <string>

struct SDL_Window;

namespace engine::render {

class Window {
public:
    /// The one window.
    static Window& Get();

    /// Opens the window and makes its context current. `offscreen`: SDL's offscreen driver, hidden, no vsync.
    /// False with `error` when video, the window or a 3.3 core context cannot be had.
    bool Open(bool offscreen, std::string& error);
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
