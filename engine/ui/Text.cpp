#include "engine/ui/Text.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

Text::Text() : m_builder(*this) {}
Text::~Text() = default;

void Text::SetContent(std::string_view content) {
    if (m_content == content) return;
    m_content = std::string(content);
    SetVerticesDirty();
}

ui::Font* Text::Font() const { return m_font ? m_font.Get() : ui::Font::Default(); }

void Text::SetFont(ui::Font* font) {
    if (m_font.Get() == font) return;
    m_font = font;
    SetAllDirty();
}

void Text::SetFontSize(int size) {
    m_fontSize = size;
    SetVerticesDirty();
}

void Text::SetFontStyle(ui::FontStyle style) {
    m_fontStyle = style;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(ui::HorizontalOverflow overflow) {
    m_horizontalOverflow = overflow;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(ui::VerticalOverflow overflow) {
    m_verticalOverflow = overflow;
    SetVerticesDirty();
}

void Text::SetBestFit(bool bestFit) {
    m_bestFit = bestFit;
    SetVerticesDirty();
}

void Text::SetBestFitMinSize(int size) {
    m_bestFitMin = size;
    SetVerticesDirty();
}

void Text::SetBestFitMaxSize(int size) {
    m_bestFitMax = size;
    SetVerticesDirty();
}

void Text::SetRichText(bool richText) {
    m_richText = richText;
    SetVerticesDirty();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = m_fontSize;
    s.fontStyle = m_fontStyle;
    s.lineSpacing = m_lineSpacing;
    s.alignment = m_alignment;
    const ui::RectTransform* rect = RectTransform();
    const engine::Rect r = rect ? rect->Rect() : engine::Rect();
    s.width = r.width;
    s.height = r.height;
    s.originX = r.x;
    s.originY = r.y;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.bestFit = m_bestFit;
    s.bestFitMinSize = m_bestFitMin;
    s.bestFitMaxSize = m_bestFitMax;
    s.richText = m_richText;
    const Color32 c = VertexColor();
    s.color = TextColor32{c.r, c.g, c.b, c.a};
    return s;
}

void Text::OnPopulateMesh(VertexHelper& vh) { m_builder.Populate(vh, m_content, Font(), Settings()); }

bool Text::IsGeometryStale() const { return m_builder.IsStale(Font()); }

float Text::PreferredWidth() {
    UpdateGeometry();
    return m_builder.Layout().PreferredWidth();
}

float Text::PreferredHeight() {
    UpdateGeometry();
    return m_builder.Layout().PreferredHeight();
}

render::Material* Text::Material() const {
    if (render::Material* own = MaterialOverride()) return own;
    ui::Font* font = Font();
    return font ? font->Material() : Graphic::Material();
}

render::Texture2D* Text::MainTexture() const {
    ui::Font* font = Font();
    return font ? RenderLink::FontTexture(*font) : nullptr;
}

void Text::OnEnable() {
    Graphic::OnEnable();
    m_builder.Watch(true);
}

void Text::OnDisable() { m_builder.Watch(false); }

struct TextFields {
    static void Describe(TypeBuilder<Text>& type) {
        type.Field("text", &Text::m_content);
        type.Field("font", &Text::m_font);
        type.Field("fontSize", &Text::m_fontSize);
        type.Field("fontStyle", &Text::m_fontStyle);
        type.Field("lineSpacing", &Text::m_lineSpacing);
        type.Field("alignment", &Text::m_alignment);
        type.Field("horizontalOverflow", &Text::m_horizontalOverflow);
        type.Field("verticalOverflow", &Text::m_verticalOverflow);
        type.Field("bestFit", &Text::m_bestFit);
        type.Field("minSize", &Text::m_bestFitMin);
        type.Field("maxSize", &Text::m_bestFitMax);
        type.Field("richText", &Text::m_richText);
    }
};

SCOPESHOT_COMPONENT(Text, Graphic) { TextFields::Describe(type); }

} // namespace engine::ui
