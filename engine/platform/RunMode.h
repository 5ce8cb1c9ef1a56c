#pragma once
/// How the process runs, for the platform services that act differently without a window (URL opening).
/// Interim home of the headless switch until the application class owns it.

namespace engine::platform {

class RunMode {
public:
    /// True for `--headless` runs and tests that ask for it; false by default.
    static bool IsHeadless();
    /// Set by the executable before the first frame (tests may set it in code).
    static void SetHeadless(bool headless);
};

} // namespace engine::platform
