/*
 * Turns pointer events, selection and the interactable flag into a tint on one target graphic. The
 * setters and pointer handlers store their input and then call RefreshTransition, which asks
 * CurrentState for a single state and writes the matching colour at once. Enabling registers the
 * control with UiSystem; disabling takes it out, forgets the pointer and returns the graphic to
 * white.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnumNames.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    const engine::GameObject* g = GameObject();
    // A component with no game object counts as not interactable. The canvas groups are asked only
    // when the own flag is on, so neither can override a "no" from the other.
    return m_interactable && g && CanvasGroup::InteractableAt(*g);
}

Graphic* Selectable::TargetGraphic() const { return m_targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would keep its last tint once this control stops referring to it, so it goes
    // back to white first. Setting the same graphic again skips that reset.
    if (Graphic* old = m_targetGraphic.Get(); old && old != graphic) old->SetTintColor(engine::Color::White());
    m_targetGraphic = graphic;
    RefreshTransition();
}

void Selectable::SetTransition(ui::Transition transition) {
    m_transition = transition;
    RefreshTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    RefreshTransition();
}

void Selectable::Select() {
    // The selection has to change before the refresh, so that CurrentState already sees it.
    if (engine::GameObject* g = GameObject()) EventSystem::Current().SetSelectedObject(g);
    RefreshTransition();
}

bool Selectable::IsSelected() const {
    // Without the first test, a component with no game object would match an empty selection, as
    // both sides would be null.
    return GameObject() && EventSystem::Current().SelectedObject() == GameObject();
}

// The order of the tests is the priority. A selected control with the pointer inside and the
// button held gives Pressed; after release it gives Selected, not Highlighted; with the
// interactable flag off it gives Disabled whatever the pointer does.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshTransition() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // White is written instead of just returning, because a switch to None while pressed would
    // otherwise leave the pressed colour on the graphic.
    if (m_transition != ui::Transition::ColorTint || !IsActiveAndEnabled()) {
        graphic->SetTintColor(engine::Color::White());
        return;
    }
    engine::Color tint = m_colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::Normal: tint = m_colors.normalColor; break;
    case SelectionState::Highlighted: tint = m_colors.highlightedColor; break;
    case SelectionState::Pressed: tint = m_colors.pressedColor; break;
    case SelectionState::Selected: tint = m_colors.selectedColor; break;
    case SelectionState::Disabled: tint = m_colors.disabledColor; break;
    }
    graphic->SetTintColor(tint * m_colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    // Only button 0 presses and releases, so letting go of another button does not end a press
    // that is still held.
    if (data.Button() != 0) return;
    m_pointerDown = true;
    RefreshTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.Button() != 0) return;
    m_pointerDown = false;
    RefreshTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The down flag stays set: leaving ends the pressed state, and coming back with the button
    // still held restores it.
    m_pointerInside = false;
    RefreshTransition();
}

void Selectable::Awake() {
    // Fills only an empty reference, so a graphic that was already set is kept.
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::Get().AddSelectable(this);
    RefreshTransition();
}

void Selectable::OnDisable() {
    UiSystem::Get().RemoveSelectable(this);
    // Cleared so that a control enabled again does not start out pressed or highlighted from old
    // pointer input.
    m_pointerDown = false;
    m_pointerInside = false;
    if (Graphic* graphic = TargetGraphic()) graphic->SetTintColor(engine::Color::White());
}

SCOPESHOT_RECORD(ColorBlock) {
    type.Field("normalColor", &ColorBlock::normalColor);
    type.Field("highlightedColor", &ColorBlock::highlightedColor);
    type.Field("pressedColor", &ColorBlock::pressedColor);
    type.Field("selectedColor", &ColorBlock::selectedColor);
    type.Field("disabledColor", &ColorBlock::disabledColor);
    type.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

struct SelectableFields {
    static void Describe(TypeBuilder<Selectable>& type) {
        type.Field("interactable", &Selectable::m_interactable);
        type.Field("targetGraphic", &Selectable::m_targetGraphic);
        type.Field("transition", &Selectable::m_transition);
        type.Field("colors", &Selectable::m_colors);
    }
};

SCOPESHOT_COMPONENT(Selectable, Component) {
    type.RequiresRect();
    type.Method("Select", &Selectable::Select);
    SelectableFields::Describe(type);
}

} // namespace engine::ui
