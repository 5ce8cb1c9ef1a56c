#pragma once
/// The part the two text components share: laying their content out over their font's atlas into one quad per code
/// point (top-left, top-right, bottom-right, bottom-left), and dirtying their graphic whenever that font's atlas
/// grows or is rebuilt.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Font;
class Graphic;
class VertexHelper;

class TextMeshBuilder {
public:
    explicit TextMeshBuilder(Graphic& owner);
    ~TextMeshBuilder();
    TextMeshBuilder(const TextMeshBuilder&) = delete;
    TextMeshBuilder& operator=(const TextMeshBuilder&) = delete;

    /// Starts (or stops, with false) dirtying the owner when a font atlas is rebuilt.
    void Watch(bool watch);
    /// Lays `content` out with `settings` over `font` (nullptr: empty quads only) and appends the quads to `vh`.
    void Populate(VertexHelper& vh, std::string_view content, Font* font, const TextSettings& settings);
    const TextLayout& Layout() const { return m_layout; }
    /// True when `font`'s atlas moved on since the last layout.
    bool IsStale(const Font* font) const;

private:
    Graphic& m_owner;
    TextLayout m_layout;
    const Font* m_laidOutWith = nullptr;
    ListenerToken m_token;
};

} // namespace engine::ui
