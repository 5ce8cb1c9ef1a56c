#pragma once
/// The engine's frame loop and start-up. One frame, in order:
///  1 clocks · 2 input poll · 3 fixed steps (FixedUpdate, physics step, contact calls, routines waiting for the
///  step) · 4 start phase · 5 event-system pass, Update · 6 scene operations due, routines · 7 engine work
///  (animation, particles, audio) · 8 LateUpdate · 9 render, interface pass · 10 end-of-frame routines, present ·
///  11 destruction pass · 12 preference flush.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    std::string root;               // folder holding content/ and data/
    std::string dataDir;            // preferences, caches, events
    bool headless = true;           // fixed 1/60 s frames, no window
    bool wantPicture = false;       // a headless run that must render (screenshots, pixel reads)
    int frames = -1;                // stop after N frames (-1: run until quit)
    std::optional<std::uint32_t> seed;
    std::string clock;              // "yyyy-MM-dd HH:mm:ss" start time, "" = wall clock
    std::string inputScript;        // replayed input (headless)
    std::string screenshot;         // PNG of the last frame
    bool checkContent = true;       // check every scene and template at start-up
};

/// A subsystem's frame points (physics, window and input, audio, rendering, interface). Systems register themselves
/// from a static initialiser with an order number and run in that order: window and input 10, physics 20,
/// interface events 30, animation and particles 40, audio 50, rendering 60.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After the configuration is known, before content is checked. False stops start-up with `error`.
    virtual bool Startup(const EngineConfig&, std::string& /*error*/) { return true; }
    virtual void PollInput() {}
    /// One fixed step after FixedUpdate: physics sync, step, write-back and contact calls.
    virtual void FixedStep() {}
    /// Before Update (the event system's pass).
    virtual void BeforeUpdate() {}
    virtual void EngineWork() {}
    /// Draws the frame into the engine frame buffer (before the interface pass).
    virtual void Render() {}
    /// Shows the frame (after end-of-frame routines).
    virtual void Present() {}
    /// After the quit teardown, before the process ends.
    virtual void Shutdown() {}
    /// Forgets all run state (tests start each case fresh).
    virtual void Reset() {}
};

class Engine {
public:
    /// Adds a system (static start-up or before Start), kept sorted by `order`. Not owned.
    static void AddSystem(EngineSystem* system, int order);
    /// Registers a system object with static storage: `static SystemRegistration r(new MySystem, 20);`.
    struct SystemRegistration {
        SystemRegistration(EngineSystem* system, int order) { AddSystem(system, order); }
    };
    /// Reads the build list and layer table, checks content, opens preferences, seeds randomness, fixes the clock and
    /// loads scene 0. False with one clear `error` line.
    static bool Start(const EngineConfig& config, std::string& error);
    /// Runs one whole frame.
    static void Frame();
    /// Runs frames until quit (or the frame limit), then the quit sequence. Returns the exit code.
    static int Run();
    /// Asks to quit after the current frame.
    static void Quit();
    /// Asks to quit after the current frame with a failing exit code (a replay script that cannot go on, say).
    static void Fail(int exitCode);
    static bool QuitRequested();
    /// The quit sequence: focus lost, OnApplicationQuit, teardown of every scene, preference flush, systems'
    /// Shutdown. Idempotent.
    static void Stop();
    static bool IsRunning();
    static const EngineConfig& Config();
    /// Focus and pause notices from the window (headless runs stay focused).
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static bool IsFocused();
    /// The real time since start that the next frame will use (windowed: monotonic clock).
    static double RealTimeNow();
    /// Number of fixed steps run in the last frame (tests).
    static int LastFixedSteps();
    /// The unscaled length of a headless frame (1/60 s unless a test changes it; reset by ResetForTests).
    static void SetHeadlessFrameTimeForTests(double seconds);
    /// Resets every engine service to a fresh state (tests).
    static void ResetForTests();
};

} // namespace engine
