#include "framework/canvas/CanvasBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/camera/CameraBehaviour.h"

void CanvasBehaviour::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_canvas = own->GetComponentInChildren<engine::ui::Canvas>();
    m_camera = own->GetComponentInChildren<CameraBehaviour>();
}

CameraBehaviour* CanvasBehaviour::Camera() const { return m_camera.Get(); }

float CanvasBehaviour::Width() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().width : 0.0f;
}

float CanvasBehaviour::Height() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().height : 0.0f;
}

SCOPESHOT_COMPONENT(CanvasBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
