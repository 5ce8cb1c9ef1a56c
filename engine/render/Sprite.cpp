/*
 * Builds sprites in two ways: Create makes a runtime one that RuntimeAssets owns, while LoadFile
 * combines a loaded texture with an optional JSON description and returns shared ownership to its
 * caller. LoadFile is registered with Resources as the loader for this kind and leaves the reading
 * of keys to FromJson, which the atlas loader uses too. A sprite holds only a reference to its
 * texture, so UvRect and Texture must cope with the texture being gone.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
// Gives the part after the last slash, so "Icons/Star" becomes "Star"; a path without a slash
// comes back whole.
std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The initialiser runs for its side effect: it registers the loader during static initialisation,
// and the bool exists only to trigger that.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<Sprite>([](std::string_view path) -> std::shared_ptr<Object> {
        return Sprite::LoadFile(path);
    });
    return true;
}();
} // namespace

Sprite* Sprite::Create(Texture2D* texture, const engine::Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       const Vector4& border) {
    if (!texture) {
        Log::Error("Sprite::Create: no texture");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = texture;
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    // Zero, negative and NaN values all fail the comparison and fall back to 100, so the stored
    // scale is always above zero.
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->m_border = border;
    sprite->SetName(texture->Name());
    return RuntimeAssets::Adopt(std::move(sprite));
}

std::shared_ptr<Sprite> Sprite::LoadFile(std::string_view path) {
    Texture2D* texture = Resources::Load<Texture2D>(path);
    if (!texture) return nullptr;
    // Starts as an empty object, so a missing JSON file, or one that describes an atlas, still
    // yields a sprite over the whole picture. A file that fails to parse gives no sprite at all.
    nlohmann::json description = nlohmann::json::object();
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
    std::string error;
    if (const auto text = platform::Files::ReadAllText(file)) {
        nlohmann::json json;
        if (!ParseJsonAsset(file, *text, json)) return nullptr;
        // An atlas description beside the picture is not a sprite's.
        if (json.is_object() && !json.contains("sprites")) description = std::move(json);
    }
    auto sprite = ReadJsonSafely(error, [&] { return FromJson(texture, description, BaseName(path), error); });
    if (!sprite) Log::Error(file + ": " + error);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromJson(Texture2D* texture, const nlohmann::json& d, std::string_view defaultName,
                                         std::string& error) {
    if (!texture || !d.is_object()) {
        error = "a sprite needs a texture and an object description";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = texture;
    // Defaults go in before the keys are read, so each key present overrides just its own value.
    // The rectangle starts as the full texture and the name as the caller's default.
    sprite->m_rect = engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->SetName(defaultName);
    ReadContext ctx;
    // Reading is strict: an unknown key or a bad value abandons the whole sprite, so a misspelt
    // key is reported instead of being silently ignored.
    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name") {
            if (!it.value().is_string()) {
                error = "\"name\" must be a text";
                return nullptr;
            }
            sprite->SetName(it.value().get<std::string>());
        } else if (key == "rect") {
            // The four numbers are x, y, width and height, not two corners.
            Vector4 r;
            if (!Codec<Vector4>::Read(r, it.value(), ctx, error)) return nullptr;
            sprite->m_rect = engine::Rect(r.x, r.y, r.z, r.w);
        } else if (key == "pivot") {
            if (!Codec<Vector2>::Read(sprite->m_pivot, it.value(), ctx, error)) return nullptr;
        } else if (key == "border") {
            if (!Codec<Vector4>::Read(sprite->m_border, it.value(), ctx, error)) return nullptr;
        } else if (key == "pixelsPerUnit") {
            // The type test must come first, as get<float>() throws on a value such as a text.
            if (!it.value().is_number() || it.value().get<float>() <= 0) {
                error = "\"pixelsPerUnit\" must be a positive number";
                return nullptr;
            }
            sprite->m_pixelsPerUnit = it.value().get<float>();
        } else {
            error = "unknown sprite key \"" + key + "\"";
            return nullptr;
        }
    }
    return sprite;
}

// Divides the pixel rectangle by the texture size: (64, 32, 128, 64) on a 256 by 128 texture gives
// (0.25, 0.25, 0.5, 0.5). With the texture gone or without a size, the full unit rectangle is
// returned, which also avoids dividing by zero.
engine::Rect Sprite::UvRect() const {
    const Texture2D* t = m_texture.Get();
    if (!t || t->Width() < 1 || t->Height() < 1) return engine::Rect(0, 0, 1, 1);
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    return engine::Rect(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

Texture2D* Sprite::Texture() const { return m_texture.Get(); }

} // namespace engine::render
