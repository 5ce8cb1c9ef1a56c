// The challenge, the ball arena and the launcher as a player meets them, in the real executable: how each is cleared,
// how it is lost where the mode can be lost, and that an idle stage waits (see PlayModes.h for the fixture).

#include "PlayModes.h"

#include <string>

namespace {

using e2e::Outcome;
using e2e::StartTap;

// The free pad of the arena and the launcher appears over the player (whom the camera keeps in one place on the
// screen) and reads the press's offset from there: 95 px is a full pull, pointing away from where the shot goes.
std::string Pull(double at, int x, int y) {
    return std::to_string(at) + " down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(at + 1.2) + " up 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The challenge: the first tap on the play area shows the 3-2-1 count, play starts when it ends (about 5 s) and the
// one-minute clock runs from then on; at zero it clears the stage (there is no way to lose it). The shot on the
// target the rig looks at shows that play runs. A clock that ran from the load would have cleared by 62 s.
const std::string kChallengeShot = StartTap(2.0) +
                                   "6.0 down 0 @Stage03_Challenge:StageCanvas/ButtonShoot\n"
                                   "6.5 up 0 @Stage03_Challenge:StageCanvas/ButtonShoot\n";

// The launcher, with the pad centre over the player at (268, 543): the start tap on the player is a short shot;
// then the farthest target ahead, the pair beside it, a full pull backwards that throws the player forward again
// (away from the deck's back edge), and the last target on the right. The landing after it clears the stage.
const std::string kLauncherClear = "2.0 down 0 268 543\n2.05 up 0 268 543\n" + Pull(4.5, 262, 464) +
                                   Pull(7.0, 285, 471) + Pull(9.5, 268, 638) + Pull(12.0, 235, 480);

// Full pulls into the gap between the targets: nothing much is hit and every shot throws the player back, until the
// seventh leaves it off the deck's back edge (about 21 s). No press follows the failed view, which opens 2 s later.
std::string LauncherIntoTheWater() {
    std::string script = "2.0 down 0 268 543\n2.05 up 0 268 543\n";
    for (int shot = 0; shot < 8; ++shot) script += Pull(4.5 + 2.5 * shot, 241, 452);
    return script;
}

// The arena. Before play the camera stands back so that the player is in the ring of the start view; the start tap
// on the player (270, 438) is the shortest shot. From then on the pad centre is over the player at (270, 313), and
// the player aims again once it has landed, 2 s after each shot. Each shot leads an opponent where it will be when
// the missile arrives: the green one left of the player, the purple one on the right, and, after a short pull that
// turns the player back to face the tower (and the balls that come from there), the red one when the ball makes it
// stand still left of the tower. The last death leaves the player alone and clears the stage.
constexpr const char* kArenaClear = "2.0 down 0 270 438\n2.05 up 0 270 438\n"
                                    "4.2 down 0 276 282\n5.1 up 0 276 282\n"
                                    "7.2 down 0 210 267\n8.1 up 0 210 267\n"
                                    "10.2 down 0 270 293\n10.8 up 0 270 293\n"
                                    "21.0 down 0 292 246\n21.9 up 0 292 246\n";

// The arena: a pull up the screen, towards the tower, turns the player to face the near rim with its back to the
// tower; the next ball that comes for the player hits it from behind and knocks it out.
const std::string kArenaKnockedOut = StartTap(2.0) + "3.5 down 0 270 380\n4.8 up 0 270 380\n";

const e2e::PlayCase kRows[] = {
    {"ChallengeClockClears", 2, "Stage03_Challenge", kChallengeShot, 67.0, Outcome::Clear, 66.0},
    {"ChallengeClockRunsOnlyInPlay", 2, "Stage03_Challenge", kChallengeShot, 62.0, Outcome::None},
    {"ChallengeIdle", 2, "Stage03_Challenge", "", 22.0, Outcome::None},
    {"ArenaClears", 3, "Stage04_Arena", kArenaClear, 25.0, Outcome::Clear, 24.0},
    {"ArenaKnockedOut", 3, "Stage04_Arena", kArenaKnockedOut, 18.0, Outcome::Failed, 17.0},
    // Facing the tower, the player's shield turns every ball away: an idle player outlasts 20 s.
    {"ArenaIdle", 3, "Stage04_Arena", StartTap(2.0), 24.0, Outcome::None},
    {"LauncherClears", 4, "Stage05_Launcher", kLauncherClear, 20.0, Outcome::Clear, 18.5},
    {"LauncherIntoTheWater", 4, "Stage05_Launcher", LauncherIntoTheWater(), 26.0, Outcome::Failed, 25.0},
    {"LauncherIdle", 4, "Stage05_Launcher", StartTap(2.0), 24.0, Outcome::None},
};
INSTANTIATE_TEST_SUITE_P(Arena, PlayModes, ::testing::ValuesIn(kRows), e2e::PlayCaseName);

} // namespace
