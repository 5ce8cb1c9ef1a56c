#include "engine/core/Engine.h"

#include <cmath>
#include <filesystem>

#include <malloc.h>

#include "engine/core/Content.h"
#include "engine/core/ContentCheckCache.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Monotonic.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RunMode.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

constexpr double kFixedStep = 0.02;
constexpr int kMaxFixedSteps = 16;
constexpr double kHeadlessFrame = 1.0 / 60.0;

struct EngineState {
    std::vector<EngineSystem*> systems;
    std::vector<int> orders;
    EngineConfig config;
    bool running = false;
    bool quitRequested = false;
    bool stopped = false;
    bool focused = true;
    double fixedAccumulator = 0;
    double lastRealTime = 0;
    double startMonotonic = 0;
    int lastFixedSteps = 0;
    double headlessFrame = kHeadlessFrame;
    int exitCode = 0;
};
EngineState& E() {
    static EngineState state;
    return state;
}

} // namespace

void Engine::AddSystem(EngineSystem* system, int order) {
    auto& systems = E().systems;
    auto& orders = E().orders;
    std::size_t at = 0;
    while (at < orders.size() && orders[at] <= order) ++at;
    systems.insert(systems.begin() + static_cast<std::ptrdiff_t>(at), system);
    orders.insert(orders.begin() + static_cast<std::ptrdiff_t>(at), order);
}

const EngineConfig& Engine::Config() { return E().config; }
bool Engine::IsRunning() { return E().running; }
bool Engine::QuitRequested() { return E().quitRequested; }
void Engine::Quit() { E().quitRequested = true; }
void Engine::Fail(int exitCode) {
    E().exitCode = exitCode;
    E().quitRequested = true;
}
bool Engine::IsFocused() { return E().focused; }
int Engine::LastFixedSteps() { return E().lastFixedSteps; }
void Engine::SetHeadlessFrameTimeForTests(double seconds) { E().headlessFrame = seconds; }

double Engine::RealTimeNow() {
    EngineState& e = E();
    if (e.config.headless) return (Time::FrameCount() + 1) * e.headlessFrame;
    return platform::MonotonicSeconds() - e.startMonotonic;
}

bool Engine::Start(const EngineConfig& config, std::string& error) {
    EngineState& e = E();
    e.config = config;
    e.running = false;
    e.stopped = false;
    e.quitRequested = false;
    e.exitCode = 0;
    e.fixedAccumulator = 0;
    e.lastRealTime = 0;
    e.focused = true;
    Time::ResetForRun();

    // Screen captures and large pictures come and go with every stage change. glibc raises its mapping threshold to
    // the size of each such buffer freed, after which they are carved from the heap and the holes they leave keep the
    // process larger after every change; a fixed threshold keeps them mapped and returned. It stays above what
    // frames allocate and free by the hundred kilobytes, which would otherwise be mapped and faulted in each time.
    ::mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);

    platform::RunMode::SetHeadless(config.headless);
    if (!config.root.empty()) {
        Resources::SetRoot(config.root);
        platform::Paths::SetRoot(config.root);
    }
    const std::string content = Resources::ContentFolder();

    // The clock's start time and the seed make a headless run repeat exactly.
    if (!config.clock.empty()) {
        platform::DateTime start;
        if (!platform::DateTime::Parse(config.clock, start)) {
            error = "--clock: expected \"yyyy-MM-dd HH:mm:ss\", got \"" + config.clock + "\"";
            return false;
        }
        platform::Clock::SetStartTime(start);
    } else {
        platform::Clock::SetStartTime(platform::Clock::WallClockNow());
    }
    std::uint32_t seed = 1;
    if (config.seed) seed = *config.seed;
    else if (!config.headless) {
        const platform::DateTime now = platform::Clock::WallClockNow();
        seed = static_cast<std::uint32_t>(((now.DayOfYear() * 24 + now.Hour()) * 60 + now.Minute()) * 60 +
                                          now.Second()) * 1000003u + static_cast<std::uint32_t>(now.Microsecond());
    }
    Random::InitState(seed);

    if (!Layers::Load(content + "/physics.json", error)) return false;
    if (!Scenes::ReadBuildList(content, error)) return false;
    for (EngineSystem* s : e.systems)
        if (!s->Startup(config, error)) return false;
    if (config.checkContent) {
        // Content and executable unchanged since a check passed: building every scene again would only cost time.
        const std::uint64_t fingerprint = ContentCheckCache::Fingerprint(content);
        if (!ContentCheckCache::IsKnownGood(fingerprint)) {
            if (!Content::CheckAll(error)) return false;
            ContentCheckCache::RememberGood(fingerprint);
        }
    }

    if (!config.dataDir.empty()) {
        platform::Paths::SetDataFolder(config.dataDir);
        if (!platform::Paths::EnsureDataFolder()) {
            error = "the data folder " + config.dataDir + " cannot be written";
            return false;
        }
        Preferences::SetTimestampSource([] {
            std::string t = platform::Clock::WallClockNow().ToString();  // "yyyy-MM-dd HH:mm:ss"
            std::string compact;
            for (char c : t)
                if (c != '-' && c != ':') compact += c == ' ' ? '-' : c;
            return compact;
        });
        Preferences::Open(platform::Paths::DataFolder());
    }

    e.startMonotonic = platform::MonotonicSeconds();
    e.running = true;
    // Scene 0 loads alone before frame 1: its creation steps run at frame count 0.
    if (!Scenes::LoadFirstScene()) {
        error = "content: scene 0 could not be loaded";
        e.running = false;
        return false;
    }
    return true;
}

void Engine::Frame() {
    EngineState& e = E();
    World& world = World::Get();

    // 1. Clocks.
    const double real = RealTimeNow();
    const double unscaled = e.config.headless ? e.headlessFrame : std::max(0.0, real - e.lastRealTime);
    e.lastRealTime = real;
    const double scaled = Time::BeginFrame(unscaled, real);
    const bool firstFrame = Time::FrameCount() == 1;

    // 2. Input poll (window events, focus, quit requests).
    for (EngineSystem* s : e.systems) s->PollInput();
    if (firstFrame && e.focused) world.BroadcastFocus(true);

    // 3. Fixed steps.
    e.fixedAccumulator += scaled;
    int steps = 0;
    Time::SetInFixedStep(true);
    while (e.fixedAccumulator + 1e-9 >= kFixedStep && steps < kMaxFixedSteps) {
        world.RunFixedUpdate();
        for (EngineSystem* s : e.systems) s->FixedStep();
        Routines::RunFixedStepPhase();
        e.fixedAccumulator -= kFixedStep;
        ++steps;
    }
    Time::SetInFixedStep(false);
    // Time beyond the step cap is dropped, keeping only the fraction of one step.
    if (steps == kMaxFixedSteps && e.fixedAccumulator >= kFixedStep)
        e.fixedAccumulator = std::fmod(e.fixedAccumulator, kFixedStep);
    if (e.fixedAccumulator < 0) e.fixedAccumulator = 0;
    e.lastFixedSteps = steps;

    // 4. Start phase.
    world.RunStartPhase();
    // 5. Event-system pass, then Update.
    for (EngineSystem* s : e.systems) s->BeforeUpdate();
    world.RunUpdate();
    // 6. Scene operations due, then routines.
    Scenes::RunDueOperations();
    Routines::RunRoutinesPhase();
    // 7. Engine work.
    for (EngineSystem* s : e.systems) s->EngineWork();
    // 8. LateUpdate.
    world.RunLateUpdate();
    // 9. Render, then the interface pass.
    for (EngineSystem* s : e.systems) s->Render();
    world.RunInterfacePass();
    // 10. End-of-frame routines, present.
    Routines::RunEndOfFramePhase();
    for (EngineSystem* s : e.systems) s->Present();
    // 11. Destruction pass.
    world.RunDestructionPass();
    // 12. Preference flush; finished link-opener children are reaped.
    Preferences::FlushIfChanged();
    platform::UrlOpener::ReapFinished();

    if (e.config.frames >= 0 && Time::FrameCount() >= e.config.frames) e.quitRequested = true;
}

int Engine::Run() {
    while (E().running && !E().quitRequested) Frame();
    Stop();
    return E().exitCode;
}

void Engine::NotifyFocus(bool focused) {
    EngineState& e = E();
    if (e.focused == focused) return;
    e.focused = focused;
    World::Get().BroadcastFocus(focused);
}

void Engine::NotifyPause(bool paused) {
    World::Get().BroadcastPause(paused);
    if (paused) Preferences::Flush();
}

void Engine::Stop() {
    EngineState& e = E();
    if (e.stopped || !e.running) return;
    e.stopped = true;
    World& world = World::Get();
    if (e.focused) {
        e.focused = false;
        world.BroadcastFocus(false);
    }
    world.BroadcastQuit();
    world.Reset();
    Routines::Reset();
    // Destruction steps may write preferences: flush after the teardown.
    Preferences::Flush();
    for (EngineSystem* s : e.systems) s->Shutdown();
    e.running = false;
}

void Engine::ResetForTests() {
    EngineState& e = E();
    World::Get().Reset();
    Routines::Reset();
    Scenes::Reset();
    Resources::ClearCache();
    Resources::SetRoot(SCOPESHOT_SOURCE_DIR);
    Layers::Reset();
    Time::ResetForRun();
    Preferences::Close();
    for (EngineSystem* s : e.systems) s->Reset();
    e.headlessFrame = kHeadlessFrame;
    e.running = false;
    e.stopped = false;
    e.quitRequested = false;
    e.fixedAccumulator = 0;
    e.lastRealTime = 0;
    e.focused = true;
}

} // namespace engine
