#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/platform/Screen.h"

namespace engine::render {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 1080;
} // namespace

Window& Window::Get() {
    static Window window;
    return window;
}

bool Window::Open(bool offscreen, std::string& error) {
    if (m_window) return true;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Real touch screens give finger events only: no mouse made up from touches, no touches made up from the mouse,
    // so nothing counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video: ") + SDL_GetError();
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
