#pragma once
/// Sets the text of a label, whichever text component it carries: the legacy interface text or the text-mesh text
/// (the first of each on its object or below, found at creation). When both exist only the legacy text is written.

#include <string_view>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"
#include "framework/shell/RectTransformBehaviour.h"

class TextBehaviour : public RectTransformBehaviour {
public:
    /// The creation step: the rectangle's, then the two look-ups. It returns at once once the rectangle is cached, so
    /// on a plain object (no rectangle) the look-ups repeat at every use (deliberate).
    void Awake() override;

    /// The legacy text, or none; runs the creation step first when it has not run.
    engine::ui::Text* Text();
    /// The text-mesh text, or none; likewise.
    engine::ui::MeshText* TextMesh();
    /// Writes `text` into the legacy text, else into the text-mesh text, else nothing.
    void Set(std::string_view text);
    /// Writes the value's text form ("5" for a boxed 5); none changes nothing.
    void Set(const engine::BoxPtr& value);
    /// Changes the enabled flag only when it differs.
    void SetEnabled(bool enabled);

protected:
    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<engine::ui::MeshText> m_textMesh;
};
