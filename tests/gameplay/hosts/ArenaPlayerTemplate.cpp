// The arena's figures keep their shape: the player thrown back by a shot, landed and aimed again, and an opponent
// walking its legs, have every body part where the template puts it relative to the root (give or take the pose).

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "gameplay/hosts/ArenaFixture.h"

namespace {

using namespace arenatest;

class ArenaPlayerTemplate : public ArenaTest {};

TEST_F(ArenaPlayerTemplate, TheFigureSlidesBackWholeAndStandsInShapeAfterLanding) {
    MakeFloor();
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>("Arena/Player");
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = engine::Instantiate(original, engine::Vector3(), engine::Quaternion::Identity());
    auto* player = copy->GetComponent<PlayerBehaviour>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->m_launcher.Get(), nullptr);
    ASSERT_GT(player->m_bodies.size(), 10u);
    Play();
    std::vector<engine::Vector3> before;
    for (const auto& body : player->m_bodies)
        before.push_back(copy->Transform()->InverseTransformPoint(body->Transform()->Position()));

    player->OnRelease(0.0f, 1.0f);
    Step(60);
    EXPECT_LT(player->GetPosition().z, -0.3f) << "pushed back";
    Step(70);
    ASSERT_TRUE(player->IsReady());
    for (int i = 0; i < 60; ++i) {
        player->OnStick(0.0f, 0.0f, false);  // the idle pad's zero stick
        Step();
    }
    for (std::size_t i = 0; i < player->m_bodies.size(); ++i) {
        const engine::Vector3 now =
            copy->Transform()->InverseTransformPoint(player->m_bodies[i]->Transform()->Position());
        EXPECT_LT(engine::Vector3::Distance(now, before[i]), 0.25f) << player->m_bodies[i]->GameObject()->Name();
    }
    EXPECT_NEAR(player->Transform()->Up().y, 1.0f, 1e-3f) << "upright";
}

TEST_F(ArenaPlayerTemplate, AnOpponentStandsInShapeWhileItWanders) {
    MakeFloor();
    engine::GameObject* copy = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Arena/Host"),
                                                   engine::Vector3(6, 0, 6), engine::Quaternion::Identity());
    auto* host = copy->GetComponent<HostBehaviour>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->Shield(), nullptr);
    Play();
    engine::Transform* hips = copy->Transform()->Find("Hips");
    const float hipsHeight = hips->LocalPosition().y;
    Step(240);
    EXPECT_NEAR(hips->LocalPosition().y, hipsHeight, 1e-3f) << "no part sinks through the root";
    EXPECT_EQ(HostBehaviour::GetHosts().size(), 1u);
}

} // namespace
