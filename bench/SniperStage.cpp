// A sniper stage frame with every target falling: the fifth stage (five humanoids of eleven jointed bodies each) is
// loaded headless, all five are hit in one frame, and the next two seconds of frames (logic, animation and physics)
// are timed. The bodies are kept awake, so none drops out of the simulation early.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/characters/CharacterBehaviour.h"
#include "gameplay/characters/TargetBehaviourBase.h"

namespace {

constexpr int kFramesAfterHits = 120;  // 2 s at 60 frames a second

std::vector<CharacterBehaviour*> LoadStage(benchmark::State& state) {
    engine::Engine::ResetForTests();
    const std::string content = std::string(SCOPESHOT_SOURCE_DIR) + "/content";
    std::string error;
    if (!engine::Layers::Load(content + "/physics.json", error) || !engine::Scenes::ReadBuildList(content, error)) {
        state.SkipWithError(error.c_str());
        return {};
    }
    engine::Scenes::LoadAsync("Stage09_Snipe");
    for (int i = 0; i < 30; ++i) engine::Engine::Frame();  // loaded, started, standing
    std::vector<CharacterBehaviour*> targets;
    for (const auto& entry : TargetBehaviourBase::GetTargets())
        if (auto* character = dynamic_cast<CharacterBehaviour*>(entry.Get())) targets.push_back(character);
    if (targets.size() != 5) state.SkipWithError("the fifth stage should hold five targets");
    return targets;
}

void SniperStageFrameWithFiveRagdolls(benchmark::State& state) {
    std::vector<CharacterBehaviour*> targets = LoadStage(state);
    std::vector<engine::physics::RigidBody*> bodies;
    for (CharacterBehaviour* target : targets) {
        target->Hit();
        for (const auto& body : target->m_bodies)
            if (body) bodies.push_back(body.Get());
    }
    for (auto _ : state) {
        for (engine::physics::RigidBody* body : bodies) body->WakeUp();
        engine::Engine::Frame();
    }
    state.counters["bodies"] = static_cast<double>(bodies.size());
    engine::Engine::ResetForTests();
}
BENCHMARK(SniperStageFrameWithFiveRagdolls)
    ->Iterations(kFramesAfterHits)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void SniperStageFrameStanding(benchmark::State& state) {
    LoadStage(state);
    for (auto _ : state) engine::Engine::Frame();
    engine::Engine::ResetForTests();
}
BENCHMARK(SniperStageFrameStanding)
    ->Iterations(kFramesAfterHits)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
