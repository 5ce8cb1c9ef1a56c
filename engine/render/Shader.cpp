/*
 * Builds one Shader object per row of a constant table and finds them by exact name. The objects
 * are made together on the first call to Find or All and then live until static destruction, so
 * the raw pointers handed out stay valid while the program runs.
 */
#include "engine/render/Shader.h"

#include <memory>

namespace engine::render {

namespace {
// name, lit, colour, texture, vertex colour, blend, colour mode
constexpr Shader::Description kBuiltIns[] = {
    {"Standard", true, true, true, false, BlendMode::Opaque, ColorMode::Normal},
    {"Unlit/Color", false, true, false, false, BlendMode::Opaque, ColorMode::Normal},
    {"Unlit/Texture", false, true, true, false, BlendMode::Opaque, ColorMode::Normal},
    {"Unlit/Transparent", false, true, true, false, BlendMode::Alpha, ColorMode::Normal},
    {"Unlit/VertexColor", false, true, false, true, BlendMode::Opaque, ColorMode::Normal},
    {"UI/Default", false, true, true, true, BlendMode::Alpha, ColorMode::Normal},
    {"Particles/Alpha", false, true, true, true, BlendMode::Alpha, ColorMode::Normal},
    {"Particles/Additive", false, true, true, true, BlendMode::Additive, ColorMode::Normal},
    {"Custom/Grayscale", false, true, true, true, BlendMode::Alpha, ColorMode::Grayscale},
    {"Custom/Whiteout", false, false, false, false, BlendMode::Opaque, ColorMode::Whiteout},
};

// The second list repeats the pointers of the first in the same order, so All() can return a
// reference without building a list on each call.
struct ShaderTable {
    std::vector<std::shared_ptr<Shader>> owned;
    std::vector<Shader*> all;
    ShaderTable() {
        for (const auto& d : kBuiltIns) {
            owned.push_back(std::make_shared<Shader>(d));
            all.push_back(owned.back().get());
        }
    }
};
ShaderTable& Table() {
    static ShaderTable table;
    return table;
}
} // namespace

// Finds its index by scanning the constant rows, not through Table(): the constructor runs while
// that static is still being built, and entering it again would be undefined behaviour.
// "Unlit/Texture" gets index 2.
Shader::Shader(const Description& description) : m_description(description) {
    SetName(description.name);
    int index = 0;
    for (const auto& d : kBuiltIns) {
        if (std::string_view(d.name) == description.name) m_index = index;
        ++index;
    }
}

Shader* Shader::Find(std::string_view name) {
    for (Shader* s : Table().all)
        if (s->Name() == name) return s;
    return nullptr;
}

const std::vector<Shader*>& Shader::All() { return Table().all; }

} // namespace engine::render
