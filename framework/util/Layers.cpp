#include "framework/util/Layers.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"

namespace {

// The value of a slot not yet resolved (GameLayers.cpp uses the same). A new run (tests reset the engine) resolves
// every name again, since each run reads its own layer table.
constexpr int kUnresolved = -2;
// The slots resolved in this run.
std::vector<int*>& Slots() {
    static std::vector<int*> slots;
    return slots;
}

class LayerNamesRunState final : public engine::EngineSystem {
public:
    void Reset() override {
        for (int* slot : Slots()) *slot = kUnresolved;
        Slots().clear();
    }
};
LayerNamesRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

int g_default = kUnresolved;
int g_transparentFX = kUnresolved;
int g_ui = kUnresolved;

} // namespace

Layers::~Layers() = default;

int Layers::Resolve(int& slot, const char* name) {
    if (slot == kUnresolved) {
        slot = engine::Layers::NameToLayer(name);
        Slots().push_back(&slot);
    }
    return slot;
}

int Layers::Default() { return Resolve(g_default, "Default"); }
int Layers::TransparentFX() { return Resolve(g_transparentFX, "TransparentFX"); }
int Layers::UI() { return Resolve(g_ui, "UI"); }
