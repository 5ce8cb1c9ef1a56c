#pragma once
/// A built-in shader, found by name. There are no shader files: every name below maps to the one GL program with
/// its own switches, filled before any content loads.
///
/// | name                 | colour from                          | light | blend    | depth write |
/// |----------------------|--------------------------------------|-------|----------|-------------|
/// | "Standard"           | _Color x texture                     | yes   | opaque   | yes |
/// | "Unlit/Color"        | _Color                               | no    | opaque   | yes |
/// | "Unlit/Texture"      | texture x _Color                     | no    | opaque   | yes |
/// | "Unlit/Transparent"  | texture x _Color                     | no    | alpha    | no  |
/// | "Unlit/VertexColor"  | vertex colour x _Color               | no    | opaque   | yes |
/// | "UI/Default"         | texture x vertex colour x _Color     | no    | alpha    | no  |
/// | "Particles/Alpha"    | texture x vertex colour x _Color     | no    | alpha    | no  |
/// | "Particles/Additive" | texture x vertex colour x _Color     | no    | additive | no  |
/// | "Custom/Grayscale"   | grey of texture x vertex x _Color    | no    | alpha    | no  |
/// | "Custom/Whiteout"    | flat opaque white                    | no    | opaque   | yes |

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine::render {

enum class BlendMode { Opaque, Alpha, Additive };
enum class ColorMode { Normal, Grayscale, Whiteout };

class Shader : public Object {
public:
    struct Description {
        const char* name;
        bool lit;
        bool usesColor;
        bool usesTexture;
        bool usesVertexColor;
        BlendMode blend;
        ColorMode colorMode;
    };
    /// Built-in shaders only: `Find` hands them out.
    explicit Shader(const Description& description);
    std::string TypeName() const override { return "Shader"; }

    /// The built-in shader of that exact name, or nullptr.
    static Shader* Find(std::string_view name);
    /// Every built-in shader, in the table's order.
    static const std::vector<Shader*>& All();

    /// Takes the directional light and the ambient light.
    bool IsLit() const { return m_description.lit; }
    /// Multiplies by the material's "_Color".
    bool UsesColor() const { return m_description.usesColor; }
    /// Multiplies by the main (or canvas) texture.
    bool UsesTexture() const { return m_description.usesTexture; }
    /// Multiplies by the vertex colours.
    bool UsesVertexColor() const { return m_description.usesVertexColor; }
    /// How it mixes with what is drawn already.
    BlendMode Blend() const { return m_description.blend; }
    /// Plain, grey (luminance) or flat white.
    ColorMode Mode() const { return m_description.colorMode; }
    /// Blended shaders draw after the opaque ones, back to front, without writing depth.
    bool IsTransparent() const { return m_description.blend != BlendMode::Opaque; }
    /// 2000 for opaque shaders, 3000 for blended ones.
    int RenderQueue() const { return IsTransparent() ? 3000 : 2000; }
    /// Position in `All()`: a cheap sort key for batching.
    int Index() const { return m_index; }

private:
    Description m_description;
    int m_index = 0;
};

} // namespace engine::render
