/*
 * Draws one bar under a text by appending a single quad to its mesh. Awake finds the text, listens
 * for material changes and requests the '*' glyph, whose texture centre ModifyMesh later uses to
 * fill the bar. The bar runs from the first character's bottom left to the last one's bottom
 * right, so it is meant for a single line.
 */
#include "studio/meshfx/Underline.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace Ardentix::Standard {

void Underline::Awake() {
    text = GetComponent<engine::ui::Text>();
    if (!text || !text->Font()) {
        engine::Log::Warning("Text.font is null");
        engine::Destroy(this);
        return;
    }
    m_materialToken = text->MaterialChanged().Add([this] { RequestGlyph(); });
    RequestGlyph();
}

void Underline::OnDestroy() {
    if (engine::ui::Text* t = text.Get()) t->MaterialChanged().Remove(m_materialToken);
}

void Underline::RequestGlyph() {
    // A request may rebuild the atlas, which raises the material notice again; one request at a time is enough.
    if (m_requesting) return;
    engine::ui::Text* t = text.Get();
    engine::ui::Font* font = t ? t->Font() : nullptr;
    if (!font) return;
    m_requesting = true;
    // Size and style must match those in the lookup in ModifyMesh, which asks for the same glyph.
    font->RequestCharacters("*", t->FontSize(), t->FontStyle());
    m_requesting = false;
}

void Underline::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    engine::ui::Text* t = text.Get();
    // The first character's bottom-left is vertex 3: a mesh needs a whole quad.
    if (!t || vh.VertexCount() < 4) return;
    vh.GetTriangleStream(verts);
    const int length = static_cast<int>(verts.size());
    // The stream has six vertices per character and the helper four, so two thirds of the length
    // is the helper's count. Three characters give 18, then 12, then index 10: the third vertex,
    // bottom right, of the last quad.
    const int lastIndex = length * 2 / 3 - 2;
    if (lastIndex < 0 || lastIndex >= vh.VertexCount()) return;
    const engine::ui::UIVertex first = vh.GetVertex(3);
    const engine::ui::UIVertex last = vh.GetVertex(lastIndex);
    const float top = (first.position.y + last.position.y) / 2.0f - LineOffset;
    const float bottom = top - LineThickness;

    float u = 0.0f, v = 0.0f;
    engine::ui::CharacterInfo info;
    engine::ui::Font* font = t->Font();
    if (font && font->GetCharacterInfo(U'*', info, t->FontSize(), t->FontStyle())) {
        // The mean of the four corners is the glyph's centre however it is turned in the atlas.
        // When the lookup fails, u and v stay 0 and the bar is still added.
        u = (info.uvBottomLeft.u + info.uvBottomRight.u + info.uvTopRight.u + info.uvTopLeft.u) / 4.0f;
        v = (info.uvBottomLeft.v + info.uvBottomRight.v + info.uvTopRight.v + info.uvTopLeft.v) / 4.0f;
    } else {
        engine::Log::Warning("GetCharacterInfo failed");
    }

    const engine::Color32 color(UnderlineColor);
    const float xs[4] = {first.position.x, last.position.x, last.position.x, first.position.x};
    const float ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        engine::ui::UIVertex& corner = data[static_cast<std::size_t>(i)];
        // Copying a glyph vertex fills the fields that are not set below.
        corner = last;
        corner.color = color;
        corner.uv0 = {u, v, 0.0f, 0.0f};
        corner.position = {xs[i], ys[i], 0.0f};
    }
    vh.AddQuad(data);
}

SCOPESHOT_COMPONENT(Underline, engine::ui::MeshModifier) {
    type.Field("UnderlineColor", &Underline::UnderlineColor);
    type.Field("LineOffset", &Underline::LineOffset);
    type.Field("LineThickness", &Underline::LineThickness);
}

} // namespace Ardentix::Standard
