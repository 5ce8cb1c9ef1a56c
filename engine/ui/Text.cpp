/*
 * Adds style, line spacing, overflow and best-fit settings to what TextGraphic already handles.
 * Each setter stores its value and marks the vertices dirty; the values reach the layout through
 * Settings, which the base class calls when it populates the mesh.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

// 14 is the font size until SetFontSize or a described field changes it.
Text::Text() : TextGraphic(14) {}
Text::~Text() = default;

void Text::SetFontStyle(ui::FontStyle style) {
    m_fontStyle = style;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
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

// Starts from the shared settings and fills in this type's own. A new layout property must be
// copied here as well, or changing it would rebuild the mesh with no visible effect.
TextSettings Text::Settings() const {
    TextSettings s = SharedSettings();
    s.fontStyle = m_fontStyle;
    s.lineSpacing = m_lineSpacing;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.bestFit = m_bestFit;
    s.bestFitMinSize = m_bestFitMin;
    s.bestFitMaxSize = m_bestFitMax;
    return s;
}

struct TextFields {
    static void Describe(TypeBuilder<Text>& type) {
        type.Field("fontStyle", &Text::m_fontStyle);
        type.Field("lineSpacing", &Text::m_lineSpacing);
        type.Field("horizontalOverflow", &Text::m_horizontalOverflow);
        type.Field("verticalOverflow", &Text::m_verticalOverflow);
        type.Field("bestFit", &Text::m_bestFit);
        // The described names are separate strings from the member names, here "minSize" for
        // m_bestFitMin, so renaming a member leaves them as they are.
        type.Field("minSize", &Text::m_bestFitMin);
        type.Field("maxSize", &Text::m_bestFitMax);
    }
};

SCOPESHOT_COMPONENT(Text, TextGraphic) { TextFields::Describe(type); }

} // namespace engine::ui
