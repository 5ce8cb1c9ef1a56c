/*
 * Loads an atlas description, resolves its one texture, and builds every listed sprite over it
 * through Sprite::FromJson. The atlas shares ownership of its sprites and hands out raw pointers,
 * so callers that keep one depend on something still owning the sprite. Loading is all or nothing:
 * a single bad entry gives no atlas.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<SpriteAtlas>([](std::string_view path) -> std::shared_ptr<Object> {
        return SpriteAtlas::LoadFile(path);
    });
    return true;
}();
} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(std::string_view path) {
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
    const auto text = platform::Files::ReadAllText(file);
    // A missing file is not logged here, and neither is a JSON file without "sprites", since that
    // may be the description of a plain sprite.
    if (!text) return nullptr;
    nlohmann::json d;
    if (!ParseJsonAsset(file, *text, d)) return nullptr;
    if (!d.is_object() || !d.contains("sprites")) return nullptr;
    // Without a "texture" key the atlas uses the picture of its own path: "Atlases/Flags" takes
    // the texture "Atlases/Flags".
    std::string texturePath(path);
    if (d.contains("texture")) {
        if (!d["texture"].is_string()) {
            Log::Error(file + ": \"texture\" must be a resource path");
            return nullptr;
        }
        texturePath = d["texture"].get<std::string>();
    }
    Texture2D* texture = Resources::Load<Texture2D>(texturePath);
    if (!texture) {
        Log::Error(file + ": no texture \"" + texturePath + "\"");
        return nullptr;
    }
    if (!d["sprites"].is_array()) {
        Log::Error(file + ": \"sprites\" must be a list");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_texture = texture;
    const auto slash = path.rfind('/');
    atlas->SetName(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (const auto& entry : d["sprites"]) {
        std::string error;
        // The name is required here because FromJson would accept an entry without one, and
        // GetSprite could then not find it by a name of its own.
        if (!entry.is_object() || !entry.contains("name")) {
            Log::Error(file + ": every sprite needs a name");
            return nullptr;
        }
        auto sprite = ReadJsonSafely(error, [&] { return Sprite::FromJson(texture, entry, "", error); });
        if (!sprite) {
            Log::Error(file + ": " + error);
            return nullptr;
        }
        atlas->m_sprites.push_back(std::move(sprite));
    }
    return atlas;
}

std::vector<Sprite*> SpriteAtlas::Sprites() const {
    std::vector<Sprite*> out;
    for (const auto& s : m_sprites) out.push_back(s.get());
    return out;
}

// Searches in file order, so when two sprites share a name the first one listed is returned.
Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : m_sprites)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Texture2D* SpriteAtlas::Texture() const { return m_texture.Get(); }

} // namespace engine::render
