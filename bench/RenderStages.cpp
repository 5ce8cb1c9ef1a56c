// Rendered frames of every stage of the build list, as the game draws them: the game starts headless with a picture
// (the GL backend on SDL's offscreen context, llvmpipe where no GPU is present, 540 x 1080) on a data folder whose
// progress points at the stage, runs until that stage is the active scene, and then times whole engine frames.
// Each frame ends as the game's do (the frame's work handed to the GL driver at present), and one pixel is read
// back after it, which waits until the rasteriser has finished the frame and charges it to that frame.
//
// Reported per stage: p50 and p90 of the frame time in milliseconds, and what a frame draws (mesh, particle and
// interface draw calls, and their sum). Goal: p90 at most 16.7 ms on an 8-core machine.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/support/Headless.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/render/RenderSystem.h"

namespace {

namespace render = engine::render;

// What the stage under measurement runs in; kept between the calls the benchmark library makes for one stage, so
// the stage loads once per stage rather than once per call.
struct Running {
    int stage = -1;
    std::string folder;
};
Running g_running;

void StopRunning() {
    if (g_running.stage < 0) return;
    engine::Engine::Stop();
    engine::Engine::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(g_running.folder, ignored);
    g_running = Running{};
}

/// Starts the game on stage `stage` (0 = the first stage of the build list) and runs it until that stage is the
/// active scene, plus a second of frames so that it is past its first uploads. False with the reason in `error`.
bool StartOn(int stage, std::string& error) {
    if (g_running.stage == stage) return true;
    StopRunning();
    std::string folder = (std::filesystem::temp_directory_path() / "scopeshot-render-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        error = "no temporary folder";
        return false;
    }
    std::ofstream(folder + "/prefs.json")
        << R"({"format": "scopeshot-prefs", "version": 1, "entries": {"StageIndex": {"int": )" << stage << "}}}\n";

    engine::Engine::ResetForTests();
    const engine::EngineConfig config = bench::HeadlessConfig(folder, true);
    if (!engine::Engine::Start(config, error)) return false;
    g_running = Running{stage, folder};

    // The stage scenes follow the start-up, main interface and main scenes in the build list.
    const std::string name = engine::Scenes::BuildName(3 + stage);
    for (int frame = 0; frame < 600 && engine::Scenes::Active().Name() != name; ++frame) engine::Engine::Frame();
    if (engine::Scenes::Active().Name() != name) {
        error = name + " did not become the active scene";
        StopRunning();
        return false;
    }
    for (int frame = 0; frame < 60; ++frame) engine::Engine::Frame();
    return true;
}

void WaitForFrame() {
    std::uint8_t pixel[4];
    render::RenderSystem::ReadPixels(0, 0, 1, 1, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

void RenderStage(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    std::string error;
    if (!StartOn(stage, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    WaitForFrame();
    std::vector<double> frames;
    double meshDraws = 0, particleDraws = 0, canvasDraws = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Frame();
        WaitForFrame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        frames.push_back(ms);
        const render::RenderStats& stats = render::RenderSystem::LastFrameStats();
        meshDraws += stats.meshDraws;
        particleDraws += stats.particleDraws;
        canvasDraws += stats.canvasDraws;
    }
    const double n = std::max<double>(1.0, static_cast<double>(frames.size()));
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p90_ms"] = Percentile(frames, 0.9);
    state.counters["meshDraws"] = meshDraws / n;
    state.counters["particleDraws"] = particleDraws / n;
    state.counters["canvasDraws"] = canvasDraws / n;
    state.counters["drawCalls"] = (meshDraws + particleDraws + canvasDraws) / n;
    // The figure means little without knowing which rasteriser drew it (llvmpipe, or a real GPU).
    const GLubyte* renderer = glGetString(GL_RENDERER);
    state.SetLabel(engine::Scenes::BuildName(3 + stage) + " on " +
                   (renderer ? reinterpret_cast<const char*>(renderer) : "an unnamed renderer"));
}
BENCHMARK(RenderStage)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv, StopRunning); }
