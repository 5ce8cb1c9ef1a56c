#pragma once
/// The text-mesh text: `Content` with a font, size, alignment, word wrap and rich-text tags, laid out like Text
/// (one quad per code point) but never truncated. A distinct type, so a look-up for a MeshText never finds a Text
/// and the other way round.

#include "engine/ui/TextGraphic.h"

namespace engine::ui {

class MeshText : public TextGraphic {
public:
    MeshText();
    ~MeshText() override;

    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);

protected:
    TextSettings Settings() const override;

private:
    friend struct MeshTextFields;
    bool m_wordWrap = true;
};

} // namespace engine::ui
