// The ball arena and launcher scenes read cleanly and hold what their modes need: one stage, the game camera, the
// water marker, a joypad, a player with a launcher, muzzle and shield, and (in the arena) three opponents that carry
// the computer control on their own object, and a tower that launches balls.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "gameplay/camera/GameCamera.h"
#include "gameplay/computer/ComController.h"
#include "gameplay/field/TowerBehaviour.h"
#include "gameplay/field/WaterBehaviour.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/joypad/JoypadBehaviour.h"
#include "gameplay/launcher/MissileBehaviour.h"

namespace {

using namespace arenatest;

// Builds scenes from content and inspects the resulting objects without running a frame, so the
// checks see the authored setup and not what play makes of it. Each query rebuilds its scene and
// gathers one component type from all roots, inactive objects included. The fixture owns the roots
// of the latest build, so pointers from one query must not be used after the next.
class ArenaScenes : public gptest::GameplayTest {
protected:
    template <class T>
    std::vector<T*> All(const char* scene) {
        std::string error;
        // Drops the previous build, and with it the objects that earlier results point to.
        roots.clear();
        // A fatal assertion needs a function returning void, so a failed build is recorded here
        // and the search goes on over whatever roots exist.
        EXPECT_TRUE(engine::Content::BuildScene(scene, roots, error)) << error;
        std::vector<T*> out;
        for (const auto& root : roots)
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    }
    std::vector<std::shared_ptr<engine::GameObject>> roots;
};

TEST_F(ArenaScenes, BothStagesHoldTheirModesParts) {
    for (const char* scene : {"Stage04_Arena", "Stage05_Launcher"}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(All<GenericStageBehaviour>(scene).size(), 1u);
        EXPECT_EQ(All<GameCamera>(scene).size(), 1u);
        EXPECT_EQ(All<WaterBehaviour>(scene).size(), 1u);
        EXPECT_EQ(All<JoypadBehaviour>(scene).size(), 1u);
        // Queried last in the loop, because the checks below keep using the player and another
        // query would release it.
        const auto players = All<PlayerBehaviour>(scene);
        ASSERT_EQ(players.size(), 1u);
        engine::GameObject* player = players.front()->GameObject();
        auto* launcher = player->GetComponentInChildren<LuancherBehaviour>(true);
        ASSERT_NE(launcher, nullptr);
        ASSERT_NE(launcher->m_missile.Get(), nullptr);
        EXPECT_NE(launcher->m_missile->GetComponent<MissileBehaviour>(), nullptr);
        EXPECT_NE(launcher->GameObject()->GetComponentInChildren<MuzzleBehaviour>(true), nullptr);
        EXPECT_NE(player->GetComponentInChildren<ShieldBehaviour>(true), nullptr);
    }
}

TEST_F(ArenaScenes, TheArenaHasThreeWanderingOpponentsWithShieldsAndABallTower) {
    const auto hosts = All<HostBehaviour>("Stage04_Arena");
    int opponents = 0;
    for (HostBehaviour* host : hosts) {
        EXPECT_NE(host->GameObject()->GetComponentInChildren<ShieldBehaviour>(true), nullptr);
        // The player is a host too, so the query returns it as well. It must have a shield like
        // the others, but it is left out of the opponent count and the computer control check.
        if (dynamic_cast<PlayerBehaviour*>(host)) continue;
        ++opponents;
        EXPECT_NE(host->GameObject()->GetComponent<ComController>(), nullptr) << "on the host's own object";
    }
    EXPECT_EQ(opponents, 3);
    // This rebuilds the arena, so the hosts gathered above are no longer used from here on.
    const auto towers = All<TowerBehaviour>("Stage04_Arena");
    ASSERT_EQ(towers.size(), 1u);
    ASSERT_NE(towers.front()->m_sample.Get(), nullptr);
    EXPECT_NE(towers.front()->m_sample->GetComponent<BallBehaviour>(), nullptr);
    EXPECT_GT(towers.front()->fInterval, 0.0f);
}

} // namespace
