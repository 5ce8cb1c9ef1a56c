#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/platform/Screen.h"

namespace engine::render {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 1080;

/// Drivers that draw nowhere a player could see.
bool ShowsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

/// True when SDL_VIDEODRIVER (environment or hint, a name or a comma list) names `driver`.
bool AskedFor(const std::string& driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return false;
    std::istringstream list(asked);
    std::string name;
    while (std::getline(list, name, ','))
        if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
    return false;
}

bool HasDisplayVariable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && v[0]) return true;
    return false;
}
} // namespace

Window& Window::Get() {
    static Window window;
    return window;
}

bool Window::Open(bool offscreen, std::string& error) {
    if (m_window) {
        // A window taken out of sight by an earlier quit sequence comes back for the next windowed run.
        if (!offscreen && !m_offscreen) SDL_ShowWindow(m_window);
        return true;
    }
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Real touch screens give finger events only: no mouse made up from touches, no touches made up from the mouse,
    // so nothing counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Termination signals are the window system's to handle (it runs the quit sequence for them).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a display named and no driver asked for (a console: SDL_VIDEODRIVER=kmsdrm) nothing can show the
    // window; probing the drivers would only add their own complaints to the one line that says so.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!offscreen && !HasDisplayVariable() && !(asked && asked[0])) {
        error = NoDisplayError;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video: ") + SDL_GetError();
        return false;
    }
    // With no display server SDL falls back to a driver that shows nothing; a windowed game would then run on
    // unseen until killed. Only a deliberate choice of such a driver (tests, pictures) may go on.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !offscreen && driver && ShowsNothing(driver) && !AskedFor(driver)) {
        error = NoDisplayError;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    m_window = SDL_CreateWindow("Scopeshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                kDefaultHeight, flags);
    if (!m_window) {
        error = std::string("window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        Close();
        return false;
    }
    m_offscreen = offscreen;
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    platform::Screen::ApplySleepTimeout();
    return true;
}

void Window::DrawableSize(int& width, int& height) const {
    width = kDefaultWidth;
    height = kDefaultHeight;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

void Window::WindowSize(int& width, int& height) const {
    width = kDefaultWidth;
    height = kDefaultHeight;
    if (m_window) SDL_GetWindowSize(m_window, &width, &height);
}

FrameRect Window::FitFrame(int width, int height) {
    // The design is exactly twice as tall as it is wide: keep that ratio in whole pixels.
    const int frameWidth = std::max(1, std::min(width, height / 2));
    return Centre(frameWidth, frameWidth * 2, width, height);
}

FrameRect Window::Centre(int frameWidth, int frameHeight, int width, int height) {
    return FrameRect{std::max(0, (width - frameWidth) / 2), std::max(0, (height - frameHeight) / 2), frameWidth,
                     frameHeight};
}

FrameRect Window::Frame() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    return FitFrame(w, h);
}

void Window::Swap() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

void Window::Hide() {
    if (m_window && !m_offscreen) SDL_HideWindow(m_window);
}

void Window::Close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_context || m_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_context = nullptr;
    m_window = nullptr;
    m_offscreen = false;
}

} // namespace engine::render
