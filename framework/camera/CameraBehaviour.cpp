#include "framework/camera/CameraBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/shell/PlayBehaviour.h"

void CameraBehaviour::Awake() {
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_camera = own->GetComponentInChildren<engine::render::Camera>();
    if (!m_camera) return;
    m_cameraTransform = m_camera->Transform();
    m_cameraObject = m_camera->GameObject();
    // A later rig with a main camera replaces an earlier one.
    if (PlayBehaviourBase::This && m_cameraObject->CompareTag("MainCamera")) PlayBehaviourBase::This->mainCamera = this;
}

SCOPESHOT_COMPONENT(CameraBehaviour, TransformBehaviour) {}
