// One whole engine frame drawing 500 primitives into the 540 x 1080 headless frame buffer with the GL backend on the
// offscreen context (llvmpipe where no GPU is present). GL queues work and a software rasteriser only runs it when
// the queue is flushed, so the main figure reads one pixel back after every frame: that waits for the frame's
// drawing to finish and charges it to the frame that issued it. The unsynchronised figure shows how much of it is
// CPU-side submission.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/support/Headless.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace render = engine::render;

constexpr int kPrimitives = 500;

/// A camera looking down +Z at a 25 x 20 wall of mixed primitives, all inside the view so none is culled.
bool BuildScene(benchmark::State& state) {
    engine::Engine::ResetForTests();
    std::string error;
    if (!render::RenderSystem::RequirePicture(&error)) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return false;
    }

    GameObject* camObject = GameObject::Create("Camera");
    camObject->SetTag("MainCamera");
    camObject->Transform()->SetPosition({0, 0, -30});
    auto* camera = camObject->AddComponent<render::Camera>();
    camera->SetClearFlags(render::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.3f, 0.45f, 1.0f));

    GameObject* lightObject = GameObject::Create("Sun");
    lightObject->Transform()->SetEulerAngles({50, -30, 0});
    lightObject->AddComponent<render::Light>();

    const render::PrimitiveType kinds[] = {render::PrimitiveType::Cube, render::PrimitiveType::Sphere,
                                           render::PrimitiveType::Capsule, render::PrimitiveType::Cylinder};
    constexpr int kColumns = 20;
    for (int i = 0; i < kPrimitives; ++i) {
        GameObject* go = render::CreatePrimitive(kinds[i % 4]);
        const float x = static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f;
        const float y = static_cast<float>(i / kColumns) - (kPrimitives / kColumns - 1) * 0.5f;
        go->Transform()->SetPosition({x * 0.9f, y * 1.6f, static_cast<float>(i % 3)});
        go->Transform()->SetEulerAngles({static_cast<float>(i * 7 % 360), static_cast<float>(i * 13 % 360), 0});
        go->Transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    }
    engine::Engine::Frame();  // start phase, first GPU uploads
    return true;
}

void WaitForFrame() {
    std::uint8_t pixel[4];
    render::RenderSystem::ReadPixels(0, 0, 1, 1, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

void Report(benchmark::State& state) {
    const render::RenderStats& stats = render::RenderSystem::LastFrameStats();
    state.counters["meshDraws"] = stats.meshDraws;
    state.counters["width"] = engine::platform::Screen::Width();
    state.counters["height"] = engine::platform::Screen::Height();
    // The figure means little without knowing which rasteriser drew it (llvmpipe, or a real GPU).
    if (const GLubyte* name = glGetString(GL_RENDERER)) state.SetLabel(reinterpret_cast<const char*>(name));
    engine::Engine::ResetForTests();
}

void RenderFrame500(benchmark::State& state) {
    if (!BuildScene(state)) return;
    WaitForFrame();
    for (auto _ : state) {
        engine::Engine::Frame();
        WaitForFrame();
    }
    Report(state);
}
BENCHMARK(RenderFrame500)->Unit(benchmark::kMillisecond)->UseRealTime();

void RenderFrame500Unsynchronised(benchmark::State& state) {
    if (!BuildScene(state)) return;
    WaitForFrame();
    for (auto _ : state) engine::Engine::Frame();
    WaitForFrame();
    Report(state);
}
BENCHMARK(RenderFrame500Unsynchronised)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return bench::RunOffscreen(argc, argv); }
