// Particle systems emit on scaled time, with bursts, a duration and a maximum; a stop lets live particles finish;
// and their random draws never touch the game's stream.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using engine::GameObject;
using namespace engine::render;

namespace {

// Starts particle systems through Make, advances frames and compares live particle counts with
// rate times elapsed time. Most tests pick a lifetime longer than the run, so that the count
// equals what was emitted; the two about endings use short lifetimes to watch particles die.
class ParticleEmission : public testsupport::EngineTest {
protected:
    /// A system that emits `rate` per second for `duration` seconds; particles live `lifetime` seconds.
    static ParticleSystem* Make(float rate, float duration, float lifetime, bool loop) {
        GameObject* go = GameObject::Create("Effect");
        // Kept inactive while it is set up, because activation starts playback and the settings
        // must be in place by then.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetEmissionRate(rate);
        ps->SetDuration(duration);
        ps->SetStartLifetime(lifetime);
        ps->SetLoop(loop);
        go->SetActive(true);  // plays on awake
        return ps;
    }
};

TEST_F(ParticleEmission, EmissionFollowsScaledTime) {
    struct Case {
        float timeScale;
        int expected;
    };
    // 60 frames of 1/60 s at 30 particles per second.
    const Case cases[] = {{1.0f, 30}, {0.5f, 15}, {2.0f, 60}, {0.0f, 0}};
    // The run lasts one real second, so a scale of 0.5 gives 30 * 0.5 = 15 particles. The
    // tolerance of 1 allows for rounding at a frame's edge.
    for (const Case& c : cases) {
        ParticleSystem* ps = Make(30, 100, 100, true);
        engine::Time::SetTimeScale(c.timeScale);
        Step(60);
        EXPECT_NEAR(ps->ParticleCount(), c.expected, 1) << "time scale " << c.timeScale;
        // The scale is shared by all tests, so it goes back to 1 before the next case builds its
        // system.
        engine::Time::SetTimeScale(1);
        engine::Destroy(ps->GameObject());
        Step();
    }
}

TEST_F(ParticleEmission, BurstsFireOncePerCycle) {
    ParticleSystem* ps = Make(0, 1, 10, true);
    ps->SetBursts({{0.0f, 5}, {0.5f, 3}});
    // Make has already started the system without bursts. Stopping, clearing and playing again
    // begins a fresh, empty cycle that includes them.
    ps->Stop();
    ps->Clear();
    ps->Play();
    Step();  // the cycle's start: the burst at 0
    EXPECT_EQ(ps->ParticleCount(), 5);
    Step(30);  // 0.5 s
    EXPECT_EQ(ps->ParticleCount(), 8);
    // The rate is 0 and particles live 10 s, so only bursts count: 5 + 3 = 8, then the burst at 0
    // fires again for 13.
    Step(30);  // a new cycle
    EXPECT_EQ(ps->ParticleCount(), 13);
}

TEST_F(ParticleEmission, ANonLoopingSystemEndsWhenItsLastParticleDies) {
    ParticleSystem* ps = Make(60, 0.5f, 1, false);
    Step(30);
    EXPECT_FALSE(ps->IsEmitting()) << "emission ends with the duration";
    EXPECT_TRUE(ps->IsPlaying()) << "live particles keep it playing";
    const int count = ps->ParticleCount();
    EXPECT_NEAR(count, 30, 1);
    // The last particle is born near 0.5 s and lives 1 s, so all are gone by 1.5 s, which is frame
    // 90.
    Step(60);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleEmission, StopLetsLiveParticlesFinish) {
    ParticleSystem* ps = Make(60, 10, 0.5f, true);
    Step(10);
    ps->Stop();
    const int count = ps->ParticleCount();
    EXPECT_GT(count, 0);
    // The oldest particle is under 0.2 s old with a lifetime of 0.5 s, so an unchanged count can
    // only mean that emission stopped.
    Step();
    EXPECT_EQ(ps->ParticleCount(), count) << "no new particles, none dies yet";
    EXPECT_TRUE(ps->IsPlaying());
    Step(30);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleEmission, TheMaximumCapsLiveParticles) {
    ParticleSystem* ps = Make(600, 10, 10, true);
    ps->SetMaxParticles(50);
    // Half a second at 600 per second asks for 300 particles, far over the cap of 50, and none
    // dies within the run.
    Step(30);
    EXPECT_EQ(ps->ParticleCount(), 50);
}

TEST_F(ParticleEmission, ParticlesNeverDrawFromTheGameStream) {
    engine::Random::InitState(42);
    // Taken after seeding and before the system exists, so a draw during its creation would show
    // up too.
    const auto before = engine::Random::GameStream().GetState();
    Make(600, 10, 10, true);
    Step(20);
    EXPECT_EQ(engine::Random::GameStream().GetState(), before);
}

TEST_F(ParticleEmission, StopAndPlayReachTheChildren) {
    ParticleSystem* parent = Make(60, 10, 10, true);
    ParticleSystem* child = Make(60, 10, 10, true);
    child->Transform()->SetParent(parent->Transform());
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    // Passing false restarts the parent alone, whereas the plain Stop() above also reached the
    // child.
    parent->Play(false);
    EXPECT_TRUE(parent->IsEmitting());
    EXPECT_FALSE(child->IsEmitting()) << "without children only itself";
}

} // namespace
