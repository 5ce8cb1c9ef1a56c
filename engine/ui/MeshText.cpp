#include "engine/ui/MeshText.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

MeshText::MeshText() : m_builder(*this) {}
MeshText::~MeshText() = default;

void MeshText::SetContent(std::string_view content) {
    if (m_content == content) return;
    m_content = std::string(content);
    SetVerticesDirty();
}

ui::Font* MeshText::Font() const { return m_font ? m_font.Get() : ui::Font::Default(); }

void MeshText::SetFont(ui::Font* font) {
    if (m_font.Get() == font) return;
    m_font = font;
    SetAllDirty();
}

void MeshText::SetFontSize(int size) {
    m_fontSize = size;
    SetVerticesDirty();
}

void MeshText::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    SetVerticesDirty();
}

void MeshText::SetWordWrap(bool wrap) {
    m_wordWrap = wrap;
    SetVerticesDirty();
}

void MeshText::SetRichText(bool richText) {
    m_richText = richText;
    SetVerticesDirty();
}

TextSettings MeshText::Settings() const {
    TextSettings s;
    s.fontSize = m_fontSize;
    s.alignment = m_alignment;
    const ui::RectTransform* rect = RectTransform();
    const engine::Rect r = rect ? rect->Rect() : engine::Rect();
    s.width = r.width;
    s.height = r.height;
    s.originX = r.x;
    s.originY = r.y;
    s.horizontalOverflow = m_wordWrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
    s.verticalOverflow = VerticalOverflow::Overflow;
    s.richText = m_richText;
    const Color32 c = VertexColor();
    s.color = TextColor32{c.r, c.g, c.b, c.a};
    return s;
}

void MeshText::OnPopulateMesh(VertexHelper& vh) { m_builder.Populate(vh, m_content, Font(), Settings()); }

bool MeshText::IsGeometryStale() const { return m_builder.IsStale(Font()); }

float MeshText::PreferredWidth() {
    UpdateGeometry();
    return m_builder.Layout().PreferredWidth();
}

float MeshText::PreferredHeight() {
    UpdateGeometry();
    return m_builder.Layout().PreferredHeight();
}

render::Material* MeshText::Material() const {
    if (render::Material* own = MaterialOverride()) return own;
    ui::Font* font = Font();
    return font ? font->Material() : Graphic::Material();
}

render::Texture2D* MeshText::MainTexture() const {
    ui::Font* font = Font();
    return font ? RenderLink::FontTexture(*font) : nullptr;
}

void MeshText::OnEnable() {
    Graphic::OnEnable();
    m_builder.Watch(true);
}

void MeshText::OnDisable() { m_builder.Watch(false); }

struct MeshTextFields {
    static void Describe(TypeBuilder<MeshText>& type) {
        type.Field("text", &MeshText::m_content);
        type.Field("font", &MeshText::m_font);
        type.Field("fontSize", &MeshText::m_fontSize);
        type.Field("alignment", &MeshText::m_alignment);
        type.Field("wordWrap", &MeshText::m_wordWrap);
        type.Field("richText", &MeshText::m_richText);
    }
};

SCOPESHOT_COMPONENT(MeshText, Graphic) { MeshTextFields::Describe(type); }

} // namespace engine::ui
