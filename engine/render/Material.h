#pragma once
/// A shader with its properties: the main colour ("_Color", white), the main texture ("_MainTex") and any named
/// float, colour, vector or texture. Loaded from `content/<path>.json`:
///     {"name": "UI - Gray Default", "shader": "Custom/Grayscale", "color": [1, 1, 1, 1], "texture": "Sprites/x",
///      "floats": {"_Cutoff": 0.5}, "colors": {...}, "vectors": {...}, "textures": {...}}
/// (`name` defaults to the file name, `shader` to "Standard"). Made in code with `Create` or `Copy`, which live
/// until `Destroy`.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::render {

class Material : public Object {
public:
    Material();
    std::string TypeName() const override { return "Material"; }

    /// A new runtime material; a missing shader becomes "Standard". `name` empty: "New Material".
    static Material* Create(render::Shader* shader, std::string_view name = "");
    /// A new runtime material with the same shader, properties and name as `source`.
    static Material* Copy(const Material& source);
    /// The built-in white "Standard" material of primitives and renderers without one ("Default-Material").
    static Material* Default();
    /// The interface toolkit's default material: "UI/Default", named "Default UI Material".
    static Material* DefaultUi();
    /// The material of particle systems without one: "Particles/Alpha", named "Default-Particle".
    static Material* DefaultParticle();
    /// Reads a material description (format above); nullptr with `error` set.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& description, std::string_view defaultName,
                                              std::string& error);

    /// The shader drawn with (never null).
    render::Shader* Shader() const { return m_shader; }
    /// A null shader is refused (logged); the material keeps its properties.
    void SetShader(render::Shader* shader);
    /// The main colour "_Color" (white when unset).
    engine::Color Color() const { return GetColor("_Color"); }
    void SetColor(const engine::Color& color) { SetColor("_Color", color); }
    /// The main texture "_MainTex", or nullptr.
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    /// Named properties; reading an unknown name gives 0, white (colours), zero or none.
    float GetFloat(std::string_view name) const;
    /// Sets (or adds) a named float.
    void SetFloat(std::string_view name, float value);
    /// A named colour; white when unset.
    engine::Color GetColor(std::string_view name) const;
    /// Sets (or adds) a named colour.
    void SetColor(std::string_view name, const engine::Color& color);
    /// A named vector; zero when unset.
    Vector4 GetVector(std::string_view name) const;
    /// Sets (or adds) a named vector.
    void SetVector(std::string_view name, const Vector4& value);
    /// A named texture; nullptr when unset or destroyed.
    Texture* GetTexture(std::string_view name) const;
    /// Sets (or adds) a named texture (nullptr clears it).
    void SetTexture(std::string_view name, Texture* texture);
    /// True when any property of that name is set.
    bool HasProperty(std::string_view name) const;
    /// Takes every property of `source` (the shader stays).
    void CopyPropertiesFrom(const Material& source);

    /// The shader's queue: 2000 opaque, 3000 blended.
    int RenderQueue() const { return m_shader ? m_shader->RenderQueue() : 2000; }

private:
    render::Shader* m_shader = nullptr;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, engine::Color, std::less<>> m_colors;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
};

} // namespace engine::render
