// GoogleTest entry for every test executable: the engine log stays quiet unless SCOPESHOT_TEST_LOG is set, so a
// failing test's own output is what one reads; captures still see every line.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display or sound device is needed: pictures come from SDL's offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetQuiet(std::getenv("SCOPESHOT_TEST_LOG") == nullptr);
    return RUN_ALL_TESTS();
}
