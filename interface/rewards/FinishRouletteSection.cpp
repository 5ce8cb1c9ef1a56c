/*
 * Finds its label in `Awake` and writes the caption in `Start`, so a later change of `fValue`
 * alters the payout but not the text.
 */
#include "interface/rewards/FinishRouletteSection.h"

#include <sstream>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

std::string FinishRouletteSection::Caption(float value) {
    std::ostringstream out;
    // The default stream form drops trailing zeros: 2.50 reads "x2.5".
    out << 'x' << value;
    return out.str();
}

void FinishRouletteSection::Awake() {
    RectTransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_text = own->GetComponentInChildren<engine::ui::Text>(true);
}

void FinishRouletteSection::Start() {
    if (engine::ui::Text* text = m_text.Get()) text->SetContent(Caption(fValue));
}

SCOPESHOT_COMPONENT(FinishRouletteSection, RectTransformBehaviour) {
    type.Field("fValue", &FinishRouletteSection::fValue);
}
