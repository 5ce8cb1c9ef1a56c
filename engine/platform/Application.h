#pragma once
/// The running application as the game sees it: which platform, the desktop profile answers, product name and
/// version, quitting (with `WantsToQuit` checks that may refuse a window close), running in the background, and the
/// target frame rate. Window events reach it through the window system; headless runs stay focused and never pause.

#include <functional>
#include <string>

namespace engine::platform {

enum class RuntimePlatform { LinuxDesktop };

class Application {
public:
    /// Always `LinuxDesktop`.
    static RuntimePlatform Platform();
    /// False, unless a test switched it on with `SetEditorForTests`.
    static bool IsEditor();
    /// Tests only: makes `IsEditor()` answer `editor` until the next reset. Defined in the test support code
    /// alone, so the shipped executable has no such switch.
    static void SetEditorForTests(bool editor);
    /// True on the desktop, windowed and headless: the mouse is the pointer (and the first finger drives it).
    static bool UsesMousePointer();
    /// True for `--headless` runs (and in tests, which run without a window).
    static bool IsHeadless();
    /// The window has the input focus (headless runs: always).
    static bool IsFocused();
    /// "Scopeshot".
    static std::string ProductName();
    /// The project version from the build ("0.1.0").
    static std::string Version();

    /// Asks to quit after the current frame; no `WantsToQuit` check runs.
    static void Quit();
    /// Adds a check run when the window is closed; any check answering false cancels that close. Returns a token.
    static int AddWantsToQuit(std::function<bool()> check);
    /// Removes the check added with `token`; unknown tokens do nothing.
    static void RemoveWantsToQuit(int token);
    /// Runs every check in order (all of them, even after a refusal); true when none refused.
    static bool ConfirmWindowClose();

    /// Default true. False: while the window is minimised or unfocused the loop sends no frames, components get
    /// `OnApplicationPause(true)` (then `(false)` on return), audio pauses and preferences are flushed.
    static bool RunInBackground();
    /// Read at each input poll of a windowed run.
    static void SetRunInBackground(bool run);
    /// True between a background pause and its return.
    static bool IsPaused();

    /// -1 when unset; windowed runs wait between frames so as not to exceed it (headless runs ignore it).
    static int TargetFrameRate();
    /// Values of 0 or below mean unset (-1).
    static void SetTargetFrameRate(int framesPerSecond);

    /// Registers `fn` (at static start-up) to run once, right after the first scene's creation steps.
    static void AfterFirstSceneLoad(std::function<void()> fn);

    // --- engine use only ---
    /// Runs the `AfterFirstSceneLoad` functions, once per run (later calls do nothing until a reset).
    static void RunAfterFirstSceneLoad();
    /// The window system's background pause: pause notices, audio and the preference flush.
    static void EnterBackgroundPause();
    /// The end of that pause: `OnApplicationPause(false)`, audio resumes.
    static void LeaveBackgroundPause();
    /// Engine services (audio) that must follow the background pause; the listener gets true, then false.
    static int AddPauseListener(std::function<void(bool)> listener);
    /// Unknown tokens do nothing.
    static void RemovePauseListener(int token);
    /// Back to the start-up answers (tests).
    static void ResetForTests();
};

} // namespace engine::platform
