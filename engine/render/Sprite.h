#pragma once
/// A rectangle of a texture with a pivot and nine-slice borders. Loaded from `content/<path>.png` (the whole picture,
/// pivot at the centre) with an optional `content/<path>.json` beside it:
///     {"rect": [x, y, width, height], "pivot": [0.5, 0.5], "border": [left, bottom, right, top],
///      "pixelsPerUnit": 100, "name": "..."}
/// (pixels from the bottom left; every key optional).

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"

namespace engine::render {

class Texture2D;

class Sprite : public Object {
public:
    std::string TypeName() const override { return "Sprite"; }

    /// A new runtime sprite over `rect` (pixels) of `texture`; none (logged) without a texture.
    static Sprite* Create(Texture2D* texture, const engine::Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, const Vector4& border = {});
    /// The sprite of `content/<path>.png` (and its .json), or nullptr.
    static std::shared_ptr<Sprite> LoadFile(std::string_view path);
    /// A sprite over `texture` from a description (keys as above); nullptr with `error` set.
    static std::shared_ptr<Sprite> FromJson(Texture2D* texture, const nlohmann::json& description,
                                            std::string_view defaultName, std::string& error);

    /// The texture it cuts from, or nullptr once that is gone.
    Texture2D* Texture() const;
    /// Pixels of the texture, from its bottom left.
    engine::Rect Rect() const { return m_rect; }
    /// The rectangle in 0..1 texture coordinates.
    engine::Rect UvRect() const;
    /// Normalised within the rectangle (0.5, 0.5 = centre).
    Vector2 Pivot() const { return m_pivot; }
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 Border() const { return m_border; }
    /// Pixels per world unit (world-space drawing); default 100.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Width and height in pixels.
    Vector2 Size() const { return {m_rect.width, m_rect.height}; }

private:
    Ref<Texture2D> m_texture;
    engine::Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    Vector4 m_border;
    float m_pixelsPerUnit = 100.0f;
};

} // namespace engine::render
