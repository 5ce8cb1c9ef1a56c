#pragma once
/// The window and the input poll (engine system, order 10). Windowed runs open the window at start-up and, at each
/// frame's input poll, handle its events: focus and minimising (focus notices; with run-in-background off the loop
/// waits while minimised or unfocused, between `OnApplicationPause(true)` and `(false)`), close requests (quit when
/// every `WantsToQuit` check accepts; SIGTERM and SIGINT quit without the checks), size changes (the screen is the
/// window's portrait frame), and input events (to `engine::input`, mapped into the frame).
/// A windowed start without a real display stops with one line (see `Window::NoDisplayError`).
/// The `--input` script is read at start-up (a bad line stops it) and replayed at each poll; a path that names no
/// object logs the line and stops the run.

#include "engine/core/Engine.h"

namespace engine::render {

class WindowSystem : public EngineSystem {
public:
    /// The one window system (registered at order 10).
    static WindowSystem& Get();

    bool Startup(const EngineConfig& config, std::string& error) override;
    void PollInput() override;
    void Shutdown() override;
    void Reset() override;

    /// True while the window is minimised.
    bool IsMinimised() const { return m_minimised; }
    /// True while the window has the input focus, as its events last said (the focus notices may follow later:
    /// a focus that returns during a background pause is told after the pause ends).
    bool HasInputFocus() const { return m_focused; }

private:
    WindowSystem() = default;
    /// Handles one window event; input events go to the input module unless `dropInput`.
    void Handle(const void* sdlEvent, bool dropInput);
    void WaitWhileInBackground();
    void ReportDisplay();

    bool m_minimised = false;
    bool m_focused = true;
};

} // namespace engine::render
