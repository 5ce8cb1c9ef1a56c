// One engine frame over 10,000 enabled components with a trivial per-frame step, against a bare loop of virtual
// calls over the same objects. The engine's per-component overhead is the difference.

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

} // namespace

BENCHMARK_MAIN();
