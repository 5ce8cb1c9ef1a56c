/*
 * Turns the word-wrap flag into layout settings laid over the ones text graphics share; changing
 * the flag dirties the mesh.
 */
#include "engine/ui/MeshText.h"

#include "engine/core/ComponentType.h"

namespace engine::ui {

MeshText::MeshText() : TextGraphic(36) {}
MeshText::~MeshText() = default;

void MeshText::SetWordWrap(bool wrap) {
    m_wordWrap = wrap;
    SetVerticesDirty();
}

TextSettings MeshText::Settings() const {
    TextSettings s = SharedSettings();
    s.horizontalOverflow = m_wordWrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
    // Fixed here whatever the shared settings hold, so lines below the rectangle's bottom are
    // kept.
    s.verticalOverflow = VerticalOverflow::Overflow;
    return s;
}

struct MeshTextFields {
    static void Describe(TypeBuilder<MeshText>& type) { type.Field("wordWrap", &MeshText::m_wordWrap); }
};

SCOPESHOT_COMPONENT(MeshText, TextGraphic) { MeshTextFields::Describe(type); }

} // namespace engine::ui
