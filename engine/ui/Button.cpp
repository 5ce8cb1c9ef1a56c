/*
 * Pointer clicks with button 0 and direct calls both end in Press, which invokes the click event
 * only while the component is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.Button() != 0) return;
    Press();
}

struct ButtonFields {
    static void Describe(TypeBuilder<Button>& type) { type.Field("onClick", &Button::m_onClick); }
};

SCOPESHOT_COMPONENT(Button, Selectable) {
    type.Method("Press", &Button::Press);
    ButtonFields::Describe(type);
}

} // namespace engine::ui
