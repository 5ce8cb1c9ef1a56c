#pragma once
/// Sprites cut from one texture, found by name. Loaded from `content/<path>.json`:
///     {"texture": "Atlases/Flags", "sprites": [{"name": "United States", "rect": [x, y, w, h], "pivot": [...],
///      "border": [...]}, ...]}
/// (`texture` defaults to the atlas's own path; sprite keys as in `Sprite`). Sprites keep their own names.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::render {

class Sprite;
class Texture2D;

class SpriteAtlas : public Object {
public:
    std::string TypeName() const override { return "SpriteAtlas"; }

    /// The atlas of `content/<path>.json`, or nullptr.
    static std::shared_ptr<SpriteAtlas> LoadFile(std::string_view path);

    /// Number of sprites.
    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }
    /// Every sprite in file order.
    std::vector<Sprite*> Sprites() const;
    /// The sprite of that exact name, or nullptr.
    Sprite* GetSprite(std::string_view name) const;
    /// The shared texture.
    Texture2D* Texture() const;

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    Ref<Texture2D> m_texture;
};

} // namespace engine::render
