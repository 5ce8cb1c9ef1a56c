#pragma once
/// Build indices of the scenes the game names: 0 start-up, 1 main interface, 2 main, 3 and above the stages (5 is
/// also the one challenge scene). Boxed as its own kind, so a handler can tell it from a plain integer.

#include <cstdint>

enum class SceneIndex : std::int32_t {
    Startup = 0,
    MainUI = 1,
    Main = 2,
    Stage = 3,
    End = 4,
    Challenge = 5,
    ChallengeEnd = 6,
};
