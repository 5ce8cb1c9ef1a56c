// One engine frame over 10,000 enabled components with a trivial per-frame step, against a bare loop of virtual
// calls over the same objects. The engine's per-component overhead is the difference.
//
// EngineFrameAgainstBareLoop times the two in pairs (ten of each), back to back (which goes first alternates), so that a change in
// the machine's load falls on both sides of a pair; it reports the ratio per pair, its minimum and median (goal: a
// median of at most 1.5). The two single benchmarks stay for their absolute figures.

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { ++ticks; }
    long ticks = 0;
};
SCOPESHOT_COMPONENT(Ticker, engine::Component) {}

constexpr int kCount = 10000;

std::vector<Ticker*> MakeTickers() {
    engine::Engine::ResetForTests();
    std::vector<Ticker*> tickers;
    tickers.reserve(kCount);
    for (int i = 0; i < kCount; ++i) tickers.push_back(engine::GameObject::Create("T")->AddComponent<Ticker>());
    engine::Engine::Frame();  // start them
    return tickers;
}

void EngineFrame(benchmark::State& state) {
    auto tickers = MakeTickers();
    for (auto _ : state) engine::Engine::Frame();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    engine::Engine::ResetForTests();
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void BareVirtualLoop(benchmark::State& state) {
    auto tickers = MakeTickers();
    std::vector<engine::Component*> components(tickers.begin(), tickers.end());
    for (auto _ : state)
        for (engine::Component* c : components) c->Update();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    engine::Engine::ResetForTests();
}
BENCHMARK(BareVirtualLoop)->Unit(benchmark::kMicrosecond);

void EngineFrameAgainstBareLoop(benchmark::State& state) {
    auto tickers = MakeTickers();
    std::vector<engine::Component*> components(tickers.begin(), tickers.end());
    using Clock = std::chrono::steady_clock;
    // Ten of each a side: long enough that one preemption does not decide a pair's ratio.
    constexpr int kRounds = 10;
    auto timeEngine = [] {
        const auto start = Clock::now();
        for (int round = 0; round < kRounds; ++round) engine::Engine::Frame();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRounds;
    };
    auto timeBare = [&] {
        const auto start = Clock::now();
        for (int round = 0; round < kRounds; ++round)
            for (engine::Component* c : components) c->Update();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRounds;
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        double frame = 0, bare = 0;
        if (ratios.size() % 2 == 0) {
            frame = timeEngine();
            bare = timeBare();
        } else {
            bare = timeBare();
            frame = timeEngine();
        }
        ratios.push_back(bare > 0 ? frame / bare : 0);
        state.SetIterationTime(frame / 1e6);
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    state.counters["ratio_min"] = n ? ratios.front() : 0;
    state.counters["ratio_median"] = n == 0 ? 0 : n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    engine::Engine::ResetForTests();
}
BENCHMARK(EngineFrameAgainstBareLoop)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
