#pragma once
/// The studio sprite lookup: every sprite of one atlas indexed by name, with shortcuts for character previews and
/// stage thumbnails, and two colour analyses of a texture region.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace Ardentix::Standard {

class SpriteAtlasManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation.
    inline static engine::Ref<SpriteAtlasManager> Instance;

    // --- set in the scene ---
    /// The atlas indexed; may be empty.
    engine::Ref<engine::render::SpriteAtlas> spriteAtlas;
    /// Kept for the scene; not read.
    engine::Ref<engine::render::SpriteAtlas> flagAtlas;

    /// A second manager makes its own object inactive; the first becomes `Instance` and indexes `spriteAtlas`.
    void Awake() override;

    /// The sprite of that name ("(Clone)" removed from the atlas's names), or nullptr.
    engine::render::Sprite* GetSprite(const std::string& name) const;
    /// The character preview of `id`, named with at least two digits (3 gives "03").
    engine::render::Sprite* GetSharkPreview(int id) const;
    /// The thumbnail of stage `stage`, named "Stage_" and at least two digits ("Stage_07").
    engine::render::Sprite* GetStageThumbnail(int stage) const;
    /// Every sprite of the atlas in file order.
    const std::vector<engine::Ref<engine::render::Sprite>>& Sprites() const { return sprites; }

    /// The least frequent colour among the visible pixels of `rect` (pixels, clipped to the texture), opaque;
    /// white without any visible pixel or texture.
    static engine::Color GetMostColor(const engine::render::Texture2D* texture, const engine::Rect& rect);
    /// The mean colour of the visible pixels of `rect` (clipped to the texture), opaque; white without any.
    static engine::Color GetAverageColor(const engine::render::Texture2D* texture, const engine::Rect& rect);

    /// `number` written with at least two digits.
    static std::string TwoDigits(int number);

private:
    std::vector<engine::Ref<engine::render::Sprite>> sprites;
    std::map<std::string, engine::Ref<engine::render::Sprite>, std::less<>> spriteList;
};

} // namespace Ardentix::Standard
