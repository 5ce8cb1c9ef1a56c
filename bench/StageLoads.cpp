// Memory over repeated stage loads in one headless run, with each backend: the game starts on the first stage, then
// moves on stage by stage through the game's own flow (next stage: cover, unload, load) until twenty stages have
// loaded, visiting every play mode on the way. The peak resident size (what `/usr/bin/time -v` reports as the
// maximum resident set size) after the first load and after the twentieth is reported, with their ratio (goal: at
// most 1.1). The GL figure is the picture run (`--screenshot`), the null one a run without a picture. Two ways of
// loading: the first stage restarted twenty times (what one stage leaves behind), and stage after stage (which also
// counts the caches that fill as new stages' assets load). Stage after stage also reports the peak once every stage
// has loaded once, and the twentieth load's peak against it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/Headless.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Scenes.h"
#include "framework/flow/GameBehaviour.h"

namespace {

constexpr int kLoads = 20;

// The process's peak resident size in MB.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Starts the peak over from the present size, so that one backend's run does not count the other's.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs frames until `name` is the active scene, then a few more (its first uploads); false when it never comes.
bool RunUntilActive(const std::string& name) {
    for (int frame = 0; frame < 900 && engine::Scenes::Active().Name() != name; ++frame) engine::Engine::Frame();
    if (engine::Scenes::Active().Name() != name) return false;
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Frame();
    return true;
}

void TwentyStageLoads(benchmark::State& state) {
    const bool picture = state.range(0) != 0;
    const bool sameStage = state.range(1) != 0;
    const std::string folder = (std::filesystem::temp_directory_path() / "scopeshot-loads-XXXXXX").string();
    std::string made = folder;
    if (!mkdtemp(made.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double first = 0, firstRound = 0, last = 0;
    for (auto _ : state) {
        engine::Engine::ResetForTests();
        const engine::EngineConfig config = bench::HeadlessConfig(made, picture);
        std::string error;
        if (!engine::Engine::Start(config, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        ResetPeak();
        const int stages = engine::Scenes::BuildCount() - 3;
        int stage = GameBehaviour::GetStageIndex(true);
        if (!RunUntilActive(engine::Scenes::BuildName(3 + std::max(stage, 0)))) {
            state.SkipWithError("the first stage did not load");
            break;
        }
        first = PeakMb();
        firstRound = first;
        for (int load = 2; load <= kLoads; ++load) {
            auto* flow = engine::FindObjectOfType<GameBehaviour>();
            if (!flow) {
                state.SkipWithError("no game flow object");
                break;
            }
            if (sameStage) {
                flow->StageRestart(false);
                // The restart covers the screen before it unloads: wait for the stage to go and come back.
                const std::string name = engine::Scenes::BuildName(3 + std::max(stage, 0));
                for (int frame = 0; frame < 900 && engine::Scenes::Active().Name() == name; ++frame)
                    engine::Engine::Frame();
            } else {
                flow->NextStage(false);
            }
            stage = sameStage ? std::max(stage, 0) : (std::max(stage, 0) + 1) % stages;
            if (!RunUntilActive(engine::Scenes::BuildName(3 + stage))) {
                state.SkipWithError(("stage " + std::to_string(stage + 1) + " did not load").c_str());
                break;
            }
            if (!sameStage && load == stages) firstRound = PeakMb();
        }
        last = PeakMb();
        engine::Engine::Stop();
        engine::Engine::ResetForTests();
    }
    state.counters["firstLoadPeakMB"] = first;
    state.counters["twentiethLoadPeakMB"] = last;
    state.counters["ratio"] = first > 0 ? last / first : 0;
    // Stage after stage, the first load is the smallest stage: what the peak does once every stage has loaded once
    // (every asset cached, every stage's own size met) is the measure of growth.
    state.counters["firstRoundPeakMB"] = firstRound;
    state.counters["ratioToFirstRound"] = firstRound > 0 ? last / firstRound : 0;
    state.SetLabel(std::string(picture ? "GL backend (picture)" : "null backend") +
                   (sameStage ? ", the first stage restarted" : ", stage after stage"));
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
}
// The null runs go first: once a GL context exists the process keeps it, and every later run would draw with it.
BENCHMARK(TwentyStageLoads)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"picture", "sameStage"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv); }
