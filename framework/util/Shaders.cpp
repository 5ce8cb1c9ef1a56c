/*
 * Finds two shaders by name on first use and remembers the answer until the engine resets.
 */
#include "framework/util/Shaders.h"

#include "engine/core/Engine.h"
#include "engine/render/Shader.h"

namespace {

struct ShaderSlot {
    const char* name;
    // Kept apart from the pointer, so a shader that was not found is remembered as null and not
    // searched for again.
    bool resolved = false;
    engine::render::Shader* shader = nullptr;

    engine::render::Shader* Get() {
        if (!resolved) {
            shader = engine::render::Shader::Find(name);
            resolved = true;
        }
        return shader;
    }
};

ShaderSlot g_grayscale{"Custom/Grayscale"};
ShaderSlot g_whiteout{"Custom/Whiteout"};

class ShaderNamesRunState final : public engine::EngineSystem {
public:
    // Clearing the flag is enough: Get overwrites the old pointer before returning it.
    void Reset() override {
        g_grayscale.resolved = false;
        g_whiteout.resolved = false;
    }
};
ShaderNamesRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

} // namespace

engine::render::Shader* Shaders::Grayscale() { return g_grayscale.Get(); }
engine::render::Shader* Shaders::Whiteout() { return g_whiteout.Get(); }
