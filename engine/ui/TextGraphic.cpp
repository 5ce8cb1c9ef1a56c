/*
 * Keeps the text properties, marks the graphic dirty when they change and passes them to the mesh
 * builder when the mesh is populated. Layout, staleness check, material and texture all resolve
 * the font through Font(), so they agree on the fallback. The preferred sizes are read from the
 * builder's last layout, after the geometry has been brought up to date.
 */
#include "engine/ui/TextGraphic.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

// The builder's constructor only binds the reference, so it can take this object while it is still
// being constructed.
TextGraphic::TextGraphic(int defaultFontSize) : m_fontSize(defaultFontSize), m_builder(*this) {}
// The destructor is pure virtual but still needs a body, since derived destructors call it.
TextGraphic::~TextGraphic() = default;

void TextGraphic::SetContent(std::string_view content) {
    if (m_content == content) return;
    m_content = std::string(content);
    SetVerticesDirty();
}

ui::Font* TextGraphic::Font() const { return m_font ? m_font.Get() : ui::Font::Default(); }

void TextGraphic::SetFont(ui::Font* font) {
    // Compares with the font that was set, not the resolved one: passing the default font
    // explicitly while none is set still stores it and dirties the graphic.
    if (m_font.Get() == font) return;
    m_font = font;
    // Material and texture come from the font too, so dirtying the vertices alone would not be
    // enough.
    SetAllDirty();
}

void TextGraphic::SetFontSize(int size) {
    m_fontSize = size;
    SetVerticesDirty();
}

void TextGraphic::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    SetVerticesDirty();
}

void TextGraphic::SetRichText(bool richText) {
    m_richText = richText;
    SetVerticesDirty();
}

TextSettings TextGraphic::SharedSettings() const {
    TextSettings s;
    s.fontSize = m_fontSize;
    s.alignment = m_alignment;
    const ui::RectTransform* rect = RectTransform();
    const engine::Rect r = rect ? rect->Rect() : engine::Rect();
    s.width = r.width;
    s.height = r.height;
    s.originX = r.x;
    s.originY = r.y;
    s.richText = m_richText;
    const Color32 c = VertexColor();
    s.color = TextColor32{c.r, c.g, c.b, c.a};
    return s;
}

void TextGraphic::OnPopulateMesh(VertexHelper& vh) { m_builder.Populate(vh, m_content, Font(), Settings()); }

bool TextGraphic::IsGeometryStale() const { return m_builder.IsStale(Font()); }

float TextGraphic::PreferredWidth() {
    // The layout is a by-product of building the mesh, so pending changes must be applied before
    // it is measured.
    UpdateGeometry();
    return m_builder.Layout().PreferredWidth();
}

float TextGraphic::PreferredHeight() {
    UpdateGeometry();
    return m_builder.Layout().PreferredHeight();
}

render::Material* TextGraphic::Material() const {
    // An override wins, then the font's material; the base material is used only when there is no
    // font at all.
    if (render::Material* own = MaterialOverride()) return own;
    ui::Font* font = Font();
    return font ? font->Material() : Graphic::Material();
}

render::Texture2D* TextGraphic::MainTexture() const {
    ui::Font* font = Font();
    return font ? RenderLink::FontTexture(*font) : nullptr;
}

void TextGraphic::OnEnable() {
    Graphic::OnEnable();
    // Listening lasts only while enabled. An atlas change missed in between can still be noticed
    // by IsGeometryStale, which compares versions.
    m_builder.Watch(true);
}

void TextGraphic::OnDisable() { m_builder.Watch(false); }

struct TextGraphicFields {
    static void Describe(TypeBuilder<TextGraphic>& type) {
        type.Field("text", &TextGraphic::m_content);
        type.Field("font", &TextGraphic::m_font);
        type.Field("fontSize", &TextGraphic::m_fontSize);
        type.Field("alignment", &TextGraphic::m_alignment);
        type.Field("richText", &TextGraphic::m_richText);
    }
};

SCOPESHOT_COMPONENT(TextGraphic, Graphic) { TextGraphicFields::Describe(type); }

} // namespace engine::ui
