// A host dies at once when it is hit: the death alert names it, a chicken takes its place, its object goes and it
// leaves the registry; the last host standing, when it is the player, clears the stage, and the player's own death
// fails it.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "gameplay/hosts/ArenaFixture.h"
#include "gameplay/stage/FinishBehaviour.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"

namespace {

using namespace arenatest;

// Hits hosts directly and follows the results through the host registry, the stage outcome and the
// objects left in the world. Registry and outcome change within the hit itself, while the removal
// of the host's object is checked after a frame step. Tests therefore read the first two at once
// and step before looking for the rest. A canvas is added to the arena setup for the interface
// side of an outcome.
class HostDeath : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        gptest::MakeCanvas();
    }
};

// Returns the first match, inactive objects included, or null when there is none. Instantiated
// copies are looked up with "(Clone)" after the template's name.
engine::GameObject* FindNamed(const std::string& name) {
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (t->GameObject()->Name() == name) return t->GameObject();
    return nullptr;
}

TEST_F(HostDeath, AHitHostLeavesAnAlertAndAChickenAndTheLastOneStandingClears) {
    PlayerBehaviour* player = MakePlayer({0, 0, 0});
    HostBehaviour* a = MakeHost<HostBehaviour>({4, 0, 0});
    HostBehaviour* b = MakeHost<HostBehaviour>({-4, 0, 0});
    a->m_name = "Ann";
    Play();
    ASSERT_EQ(HostBehaviour::GetHosts().size(), 3u);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::GameObject> object = a->GameObject();

    a->OnHit(0, 1.0f);
    EXPECT_EQ(HostBehaviour::GetHosts().size(), 2u) << "out of the registry at once";
    EXPECT_FALSE(stage->IsClear()) << "two hosts are still standing";
    Step();
    EXPECT_FALSE(object) << "destroyed with no ragdoll delay";
    engine::GameObject* alert = FindNamed("DeathAlert(Clone)");
    ASSERT_NE(alert, nullptr);
    auto* text = alert->GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Content(), "Ann <size=65><color=red>Death</color></size>");
    engine::GameObject* chicken = FindNamed("Chicken(Clone)");
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(chicken->Transform()->Position(), engine::Vector3(4, 0, 0));

    // With this hit the registry falls to the player alone, and the clear follows without a frame
    // step.
    b->OnHit(0, 1.0f);
    EXPECT_TRUE(stage->IsClear()) << "only the player is left";
    EXPECT_TRUE(ViewClear::Is(true));
    EXPECT_TRUE(player->IsLife(true));
}

TEST_F(HostDeath, MarkupInANameIsDroppedFromTheAlert) {
    HostBehaviour* host = MakeHost<HostBehaviour>({4, 0, 0});
    MakeHost<HostBehaviour>({-4, 0, 0});
    host->m_name = "<b>Bo</b>";
    Play();
    host->OnHit(0, 1.0f);
    Step();
    auto* text = FindNamed("DeathAlert(Clone)")->GetComponentInChildren<engine::ui::Text>(true);
    // Just the angle brackets are removed and the text between them stays: "<b>Bo</b>" becomes
    // "bBo/b". The size and color tags belong to the alert itself.
    EXPECT_EQ(text->Content(), "bBo/b <size=65><color=red>Death</color></size>");
}

TEST_F(HostDeath, ThePlayersDeathFailsTheStageAfterOneSecond) {
    PlayerBehaviour* player = MakePlayer({0, 0, 0});
    MakeHost<HostBehaviour>({4, 0, 0});
    Play();
    player->OnHit(0, 1.0f);
    EXPECT_TRUE(stage->IsFailed());
    EXPECT_FALSE(stage->IsClear()) << "a dead player is not the last one standing";
    // Sixty frames make one second, and one more lets the delayed view open. The outcome itself
    // was already set by the hit.
    Step(61);
    EXPECT_TRUE(ViewFailed::Is(true));
    EXPECT_EQ(PlayerBehaviour::Get(), nullptr);
}

TEST_F(HostDeath, ThePlayersDeathAfterAClearChangesNothing) {
    PlayerBehaviour* player = MakePlayer({0, 0, 0});
    HostBehaviour* last = MakeHost<HostBehaviour>({4, 0, 0});
    Play();
    // The clear has to come first, as the test is about a second outcome arriving after one is
    // settled.
    last->OnHit(0, 1.0f);
    ASSERT_TRUE(stage->IsClear());
    player->OnHit(0, 1.0f);
    EXPECT_TRUE(stage->IsClear());
    EXPECT_FALSE(stage->IsFailed()) << "deliberate: Failed after a clear returns false";
}

TEST_F(HostDeath, ScoresAimPointAndTrackProgress) {
    PlayerBehaviour* player = MakePlayer({0, 0, 0});
    HostBehaviour* host = MakeHost<HostBehaviour>({5, 2, 0});
    Play();
    EXPECT_EQ(player->GetScore(), 2);
    EXPECT_EQ(host->GetScore(), 1);
    host->nLife = 0;
    EXPECT_EQ(host->GetScore(), 0) << "no life value, no score";
    // The aim point lies 1 unit above the host's position, so a host at height 2 is aimed at
    // height 3.
    EXPECT_EQ(host->GetTargetPosition(), engine::Vector3(5, 3, 0));
    EXPECT_EQ(player->GetName(), "YOU");

    EXPECT_FLOAT_EQ(host->GetTrackPosition(), 0.0f) << "no finish marker";
    engine::GameObject* finish = engine::GameObject::Create("Goal");
    finish->AddComponent<FinishBehaviour>();
    // Progress is the host's x divided by the marker's x, so a marker at 0 needs its own result of
    // 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(host->GetTrackPosition(), 0.0f) << "a marker at x = 0";
    finish->Transform()->SetPosition({20, 0, 0});
    // 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(host->GetTrackPosition(), 0.25f);
}

TEST_F(HostDeath, AfterTheOutcomeHostsSinkAtConstantSpeedToTheGround) {
    HostBehaviour* host = MakeHost<HostBehaviour>({0, 2, 0});
    MakeHost<HostBehaviour>({5, 0, 0});
    Play();
    Step(30);
    EXPECT_FLOAT_EQ(host->GetPosition().y, 2.0f) << "nothing moves it while play runs";
    stage->Clear(5.0f);  // the view (which may stop time) opens later
    Step(6);
    const float after6 = host->GetPosition().y;
    Step(6);
    // Six frames are 0.1 s, so the drop is 0.981 units. Under acceleration the second interval
    // would be longer than that. Twelve frames use up about 1.96 of the 2 units, so the ground
    // does not yet cut this measurement short.
    EXPECT_NEAR(after6 - host->GetPosition().y, 9.81f * 0.1f, 1e-3f) << "equal drops in equal times";
    Step(60);
    EXPECT_FLOAT_EQ(host->GetPosition().y, 0.0f);
    // The steady descent does not come from the body's gravity, which stays off.
    EXPECT_FALSE(host->GetRigidbody()->UseGravity());
}

TEST_F(HostDeath, AHostWithoutAShieldBouncesWithOneLineAndNoEffect) {
    HostBehaviour* host = MakeHost<HostBehaviour>({0, 0, 0});
    engine::Destroy(host->GameObject()->Transform()->Find("Shield")->GameObject());
    Step();
    // Capturing starts after the shield's removal has been processed, so the count covers the two
    // bounces. Both find no shield, yet the message appears once.
    engine::Log::Capture log;
    host->m_shield = nullptr;
    host->OnBounce();
    host->OnBounce();
    EXPECT_EQ(log.Count("without a shield"), 1u);
    EXPECT_TRUE(EffectSpawner::m_effects.empty());
}

} // namespace
