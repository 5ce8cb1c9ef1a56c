/*
 * Lays text out over a font's atlas and copies the result into a VertexHelper as quads. The
 * layout, the font used and its atlas version are kept, so that sizes can be queried later and
 * IsStale can tell whether a new build is needed.
 */
#include "engine/ui/TextMeshBuilder.h"

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

TextMeshBuilder::TextMeshBuilder(Graphic& owner) : m_owner(owner) {}

// The listener captures this object, so it must be removed before the object is gone.
TextMeshBuilder::~TextMeshBuilder() { Watch(false); }

void TextMeshBuilder::Watch(bool watch) {
    // The token shows whether a listener is registered, so repeated calls with the same value do
    // nothing.
    if (watch && !m_token) {
        // Every atlas rebuild reaches every watching text; only texts laid out over that font react.
        m_token = Font::AtlasRebuilt().Add([this](Font* font) {
            if (font != m_laidOutWith) return;
            m_owner.SetVerticesDirty();
            m_owner.SetMaterialDirty();
        });
    } else if (!watch && m_token) {
        Font::AtlasRebuilt().Remove(m_token);
        m_token = ListenerToken();
    }
}

bool TextMeshBuilder::IsStale(const Font* font) const {
    if (font != m_laidOutWith) return true;
    // With no font now and none at the last layout, nothing is stale.
    return font && font->Atlas().Version() != m_layout.AtlasVersion();
}

void TextMeshBuilder::Populate(VertexHelper& vh, std::string_view content, Font* font, const TextSettings& settings) {
    m_laidOutWith = font;
    if (font) {
        m_layout.Build(content, font->Atlas(), settings);
    } else {
        // No font at all: an unloaded face still yields one empty quad per code point.
        static const FontFace unloaded;
        // Both statics are created on first use and shared by all builders; the face comes first
        // because the atlas is constructed from it.
        static GlyphAtlas empty(unloaded);
        m_layout.Build(content, empty, settings);
    }
    // Adding 3 to the index avoids the unsigned wrap that size() - 3 would cause on an empty
    // layout.
    for (std::size_t i = 0; i + 3 < m_layout.Vertices().size(); i += 4) {
        std::array<UIVertex, 4> quad;
        for (std::size_t k = 0; k < 4; ++k) {
            const TextVertex& t = m_layout.Vertices()[i + k];
            quad[k].position = Vector3(t.x, t.y, 0.0f);
            quad[k].color = Color32(t.color.r, t.color.g, t.color.b, t.color.a);
            quad[k].uv0 = Vector4(t.u, t.v, 0.0f, 0.0f);
        }
        vh.AddQuad(quad);
    }
}

} // namespace engine::ui
