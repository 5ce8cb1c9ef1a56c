/*
 * Implements a drag as a cycle of enabling and disabling: the component sleeps until a press hands
 * it a touch, follows that touch in LateUpdate, and sleeps again after the release.
 */
#include "gameplay/helpers/DragBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/input/TouchTable.h"
#include "framework/util/Utility.h"

// A pure virtual destructor still needs this body, because subclass destructors call it.
DragBehaviour::~DragBehaviour() = default;

void DragBehaviour::Start() { SetEnabled(false); }

void DragBehaviour::OnPointerDown(engine::ui::PointerEventData& data) {
    if (!CanTouch()) return;
    tagTouch* touch = TouchTable::Get(&data);
    if (!touch || touch->IsCaptured()) return;
    m_touch = touch;
    SetEnabled(true);
}

void DragBehaviour::LateUpdate() {
    if (!m_touch) return;
    // The release is checked before CanTouch, so a drag still ends after dragging was switched
    // off. While merely switched off, the touch is kept and following can resume.
    if (!m_touch->pressed) {
        m_touch = nullptr;
        SetEnabled(false);
        return;
    }
    if (!CanTouch()) return;
    if (engine::Transform* own = Transform()) own->SetPosition(Utility::ScreenToCanvas(m_touch->vPosition));
    OnDrag(m_touch->vPosition);
}

void DragBehaviour::SetEnabled(bool enabled) {
    // The qualified call matters: an unqualified one would call this method again without end.
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

bool DragBehaviour::IsTouch() const { return m_touch && m_touch->pressed; }

void DragBehaviour::Active() { Utility::Activate(GameObject()); }

void DragBehaviour::Inactive() { Utility::Deactivate(GameObject()); }

bool DragBehaviour::OnDrag(const engine::Vector2& /*screen*/) { return false; }

SCOPESHOT_COMPONENT(DragBehaviour, TransformBehaviour) { type.Field("bDragable", &DragBehaviour::bDragable); }
