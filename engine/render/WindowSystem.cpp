#include "engine/render/WindowSystem.h"

#include <SDL2/SDL.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunMode.h"
#include "engine/platform/Screen.h"
#include "engine/render/Window.h"

namespace engine::render {

namespace {
[[maybe_unused]] const bool g_registered = [] {
    Engine::AddSystem(&WindowSystem::Get(), 10);
    return true;
}();

bool IsWindowed() {
    const Window& w = Window::Get();
    return w.IsOpen() && !w.IsOffscreen();
}

/// Set by SIGTERM or SIGINT; read at each input poll and while the loop waits in the background.
volatile std::sig_atomic_t g_terminate = 0;
void OnTerminate(int) { g_terminate = 1; }

/// A termination signal ends the game as its window's close would, but no quit check can refuse it: the
/// system (a logout, a shutdown, a service manager) does not take no for an answer.
bool TakeTermination() {
    if (!g_terminate) return false;
    g_terminate = 0;
    Log::Info("termination signal: quitting");
    Engine::Quit();
    return true;
}

void CatchTermination(bool on) {
    struct sigaction action{};
    action.sa_handler = on ? OnTerminate : SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    g_terminate = 0;
}
} // namespace

WindowSystem& WindowSystem::Get() {
    static WindowSystem system;
    return system;
}

bool WindowSystem::Startup(const EngineConfig& config, std::string& error) {
    platform::RunMode::SetHeadless(config.headless);
    // Scene 0's loaded notice comes right after its creation steps, before frame 1.
    Scenes::OnLoaded([](Scene, LoadMode) { platform::Application::RunAfterFirstSceneLoad(); });
    m_minimised = false;
    m_focused = true;
    input::Input::Reset();
    input::InputScript::Uninstall();
    if (!config.inputScript.empty()) {
        input::InputScript script;
        if (!input::InputScript::Load(config.inputScript, script, error)) {
            error = "--input " + error;
            return false;
        }
        input::InputScript::Install(std::move(script));
    }
    if (config.headless) {
        platform::Screen::SetSize(540, 1080);
        platform::Screen::SetDisplayInfo(0.0f, platform::Resolution{540, 1080, 60});
        return true;
    }
    // Caught from before the window shows: a signal as soon as it can be seen still gets the quit sequence.
    CatchTermination(true);
    std::string why;
    if (!Window::Get().Open(false, why)) {
        CatchTermination(false);
        error = why == Window::NoDisplayError ? why : "cannot open the game window: " + why;
        return false;
    }
    ReportDisplay();
    return true;
}

void WindowSystem::Shutdown() {
    if (IsWindowed()) CatchTermination(false);
}

void WindowSystem::ReportDisplay() {
    int w = 0, h = 0;
    Window::Get().DrawableSize(w, h);
    // The game sees its portrait frame as the screen, whatever the window's shape.
    const FrameRect frame = Window::FitFrame(w, h);
    platform::Screen::SetSize(frame.width, frame.height);
    int display = SDL_GetWindowDisplayIndex(Window::Get().Handle());
    if (display < 0) display = 0;
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0) ddpi = 0;
    SDL_DisplayMode mode{};
    platform::Resolution desktop{w, h, 60};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) desktop = {mode.w, mode.h, mode.refresh_rate};
    platform::Screen::SetDisplayInfo(ddpi, desktop);
}

void WindowSystem::Handle(const void* sdlEvent, bool dropInput) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Closing the last window arrives as a quit request (as do termination signals): the checks run once for it.
    if (e.type == SDL_QUIT) {
        if (platform::Application::ConfirmWindowClose()) Engine::Quit();
        return;
    }
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            if (!dropInput) Engine::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            // Keys and buttons held now would never see their release: they go up, touches are cancelled.
            input::Input::ReleaseAll();
            input::SdlInput::Reset();
            if (!dropInput) Engine::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: m_minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: ReportDisplay(); break;
        default: break;
        }
        return;
    }
    if (dropInput) return;
    input::PointerSpace space;
    Window::Get().WindowSize(space.windowWidth, space.windowHeight);
    Window::Get().DrawableSize(space.drawableWidth, space.drawableHeight);
    // The frame the game was told about at the last size change, placed as the present places it.
    const FrameRect frame = Window::Centre(platform::Screen::Width(), platform::Screen::Height(),
                                           space.drawableWidth, space.drawableHeight);
    space.frameX = frame.x;
    space.frameY = frame.y;
    space.frameWidth = frame.width;
    space.frameHeight = frame.height;
    input::SdlInput::Translate(e, space);
}

void WindowSystem::WaitWhileInBackground() {
    if (platform::Application::RunInBackground() || (!m_minimised && m_focused)) return;
    platform::Application::EnterBackgroundPause();
    SDL_Event e;
    while ((m_minimised || !m_focused) && !Engine::QuitRequested() && !TakeTermination()) {
        if (SDL_WaitEventTimeout(&e, 250)) Handle(&e, true);
    }
    platform::Application::LeaveBackgroundPause();
    // Focus gained during the wait is told after the pause ends, in the order the components expect.
    if (m_focused && !Engine::IsFocused()) Engine::NotifyFocus(true);
}

void WindowSystem::PollInput() {
    if (IsWindowed()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(&e, false);
        if (!TakeTermination()) WaitWhileInBackground();
    }
    if (input::InputScript* script = input::InputScript::Active()) {
        const double now = Engine::Config().headless ? Time::FrameCount() / 60.0 : Time::UnscaledTime();
        std::string error;
        if (!script->Apply(now, error)) {
            Log::Error("--input " + error);
            Engine::Fail(1);
        }
    }
    input::Input::EndPoll();
}

void WindowSystem::Reset() {
    input::Input::Reset();
    input::SdlInput::Reset();
    input::InputScript::Uninstall();
    platform::Application::ResetForTests();
    platform::Screen::ResetForTests();
    m_minimised = false;
    m_focused = true;
}

} // namespace engine::render
