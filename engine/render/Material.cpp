/*
 * Holds a material as a shader pointer plus four separate tables of named floats, colours, vectors
 * and textures. Materials come from JSON through the loader registered with `Resources`, from
 * `Create` and `Copy`, which hand ownership to `RuntimeAssets` and return a plain pointer, or from
 * the built-in defaults, which live in function-local statics. All of them start from the
 * constructor's "Standard" shader, which a null shader never replaces. Getters answer a missing
 * name with a fixed default instead of failing.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// The part after the last slash, so "fx/spark/hot" gives "hot"; a path without a slash is returned
// whole.
std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool ReadColor(const nlohmann::json& v, engine::Color& out, std::string& error) {
    ReadContext ctx;
    return Codec<engine::Color>::Read(out, v, ctx, error);
}

bool ReadVector(const nlohmann::json& v, Vector4& out, std::string& error) {
    ReadContext ctx;
    return Codec<Vector4>::Read(out, v, ctx, error);
}

Texture* LoadTexture(const nlohmann::json& v, std::string& error) {
    if (!v.is_string()) {
        error = "expected a texture path, got " + v.dump();
        return nullptr;
    }
    Texture* t = Resources::Load<Texture2D>(v.get<std::string>());
    if (!t) error = "no texture \"" + v.get<std::string>() + "\"";
    return t;
}

// The lambda runs during static initialisation for its side effect, the registration; the bool
// only gives it something to initialise.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<Material>([](std::string_view path) -> std::shared_ptr<Object> {
        const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
        const auto text = platform::Files::ReadAllText(file);
        if (!text) return nullptr;
        nlohmann::json json;
        std::string error;
        if (!ParseJsonAsset(file, *text, json)) return nullptr;
        // Other kinds share the .json extension: only a description naming a shader is a material.
        if (!json.is_object() || !json.contains("shader")) return nullptr;
        auto material = ReadJsonSafely(error, [&] { return Material::FromJson(json, BaseName(path), error); });
        // Only a description that names a shader and then fails is logged here; a missing file or
        // another kind of JSON returned null earlier without a line from this loader.
        if (!material) Log::Error(file + ": " + error);
        return material;
    });
    return true;
}();

// Should the shader not be found, `SetShader` warns and keeps the "Standard" one set by the
// constructor.
std::shared_ptr<Material> MakeBuiltIn(const char* shader, const char* name) {
    auto m = std::make_shared<Material>();
    m->SetShader(Shader::Find(shader));
    m->SetName(name);
    return m;
}
} // namespace

Material::Material() : m_shader(Shader::Find("Standard")) { SetName("New Material"); }

// A null shader or an empty name keeps what the constructor chose, "Standard" and "New Material".
Material* Material::Create(render::Shader* shader, std::string_view name) {
    auto m = std::make_shared<Material>();
    if (shader) m->m_shader = shader;
    if (!name.empty()) m->SetName(name);
    return RuntimeAssets::Adopt(std::move(m));
}

// The name is copied separately because `CopyPropertiesFrom` covers the property tables alone.
// Textures are shared with the source, not duplicated.
Material* Material::Copy(const Material& source) {
    auto m = std::make_shared<Material>();
    m->m_shader = source.m_shader;
    m->CopyPropertiesFrom(source);
    m->SetName(source.Name());
    return RuntimeAssets::Adopt(std::move(m));
}

// Built at the first call and the same object afterwards, so a property changed through this
// pointer changes for everyone using the default.
Material* Material::Default() {
    static std::shared_ptr<Material> m = MakeBuiltIn("Standard", "Default-Material");
    return m.get();
}

Material* Material::DefaultUi() {
    static std::shared_ptr<Material> m = MakeBuiltIn("UI/Default", "Default UI Material");
    return m.get();
}

Material* Material::DefaultParticle() {
    static std::shared_ptr<Material> m = [] {
        auto material = MakeBuiltIn("Particles/Alpha", "Default-Particle");
        // A soft white disc, so that particles without a material read as sparks rather than squares.
        static std::shared_ptr<Texture2D> disc = std::make_shared<Texture2D>();
        // The disc is a static of its own because the material is given just a raw pointer to it,
        // and it has to outlive this lambda.
        constexpr int size = 32;
        disc->Reinitialize(size, size);
        disc->SetName("Default-Particle");
        std::vector<Color32> pixels(static_cast<std::size_t>(size * size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Pixel centres mapped to -1..1: x = 0 gives -0.96875, and x = 15 and 16 give
                // -0.03125 and 0.03125, so the disc is symmetric about the middle.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // A smoothstep of t = 1 - r: full at the centre, 0.5 at r = 0.5 (0.25 * 2), zero
                // at the rim. The cut at r >= 1 is needed because the polynomial turns positive
                // again beyond it: a corner pixel, r about 1.37, would get about 0.51.
                const float a = r >= 1 ? 0.0f : (1 - r) * (1 - r) * (3 - 2 * (1 - r)) ;
                pixels[static_cast<std::size_t>(y * size + x)] = Color32(255, 255, 255, Color32::ToByte(a));
            }
        disc->SetPixels32(pixels);
        disc->Apply();
        material->SetMainTexture(disc.get());
        return material;
    }();
    return m.get();
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& d, std::string_view defaultName,
                                             std::string& error) {
    if (!d.is_object()) {
        error = "a material is an object";
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    // A "name" that is not a string is not an error; the default name is used instead.
    m->SetName(d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : std::string(defaultName));
    // Objects iterate in key order, not file order, so "color" is applied before "colors" and
    // "texture" before "textures". The first bad entry returns null, dropping the half-built
    // material with its shared pointer.
    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name") continue;
        if (key == "shader") {
            // The type is tested first because `get` throws on a mismatch; a non-string and an
            // unknown name end in the same error.
            render::Shader* s = v.is_string() ? Shader::Find(v.get<std::string>()) : nullptr;
            if (!s) {
                error = "unknown shader " + v.dump();
                return nullptr;
            }
            m->m_shader = s;
        } else if (key == "color") {
            engine::Color c;
            if (!ReadColor(v, c, error)) return nullptr;
            m->SetColor(c);
        } else if (key == "texture") {
            Texture* t = LoadTexture(v, error);
            if (!t) return nullptr;
            m->SetMainTexture(t);
        } else if (key == "floats" || key == "colors" || key == "vectors" || key == "textures") {
            if (!v.is_object()) {
                error = "\"" + key + "\" must be an object of named values";
                return nullptr;
            }
            for (auto p = v.begin(); p != v.end(); ++p) {
                if (key == "floats") {
                    // JSON booleans do not count as numbers, so `true` is refused here.
                    if (!p.value().is_number()) {
                        error = "float \"" + p.key() + "\" must be a number";
                        return nullptr;
                    }
                    m->SetFloat(p.key(), p.value().get<float>());
                } else if (key == "colors") {
                    engine::Color c;
                    if (!ReadColor(p.value(), c, error)) return nullptr;
                    m->SetColor(p.key(), c);
                } else if (key == "vectors") {
                    Vector4 vec;
                    if (!ReadVector(p.value(), vec, error)) return nullptr;
                    m->SetVector(p.key(), vec);
                } else {
                    Texture* t = LoadTexture(p.value(), error);
                    if (!t) return nullptr;
                    m->SetTexture(p.key(), t);
                }
            }
        } else {
            // Unknown keys are refused, so a misspelt key is reported and not silently ignored.
            error = "unknown material key \"" + key + "\"";
            return nullptr;
        }
    }
    return m;
}

void Material::SetShader(render::Shader* shader) {
    if (!shader) {
        Log::Warning("Material::SetShader: no shader given (" + Name() + ")");
        return;
    }
    m_shader = shader;
}

float Material::GetFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}
// The view is copied into an owned string, so the caller's text need not outlive the call; an
// existing value is overwritten.
void Material::SetFloat(std::string_view name, float value) { m_floats.insert_or_assign(std::string(name), value); }

engine::Color Material::GetColor(std::string_view name) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? engine::Color::White() : it->second;
}
void Material::SetColor(std::string_view name, const engine::Color& color) {
    m_colors.insert_or_assign(std::string(name), color);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = m_vectors.find(name);
    return it == m_vectors.end() ? Vector4() : it->second;
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    m_vectors.insert_or_assign(std::string(name), value);
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.Get();
}
// A null texture is stored as an entry too: `HasProperty` then says true while `GetTexture`
// returns null.
void Material::SetTexture(std::string_view name, Texture* texture) {
    m_textures.insert_or_assign(std::string(name), Ref<Texture>(texture));
}

// The tables are independent, so one name may hold, say, a float and a texture at once; any of
// them is enough.
bool Material::HasProperty(std::string_view name) const {
    return m_floats.count(name) || m_colors.count(name) || m_vectors.count(name) || m_textures.count(name);
}

// Replaces the tables instead of merging them: a property set here but absent from the source is
// gone afterwards. Shader and name stay as they were.
void Material::CopyPropertiesFrom(const Material& source) {
    m_floats = source.m_floats;
    m_colors = source.m_colors;
    m_vectors = source.m_vectors;
    m_textures = source.m_textures;
}

} // namespace engine::render
