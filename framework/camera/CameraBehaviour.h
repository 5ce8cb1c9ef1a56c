#pragma once
/// A camera rig on the object above an engine camera. The rig whose camera carries the tag "MainCamera" registers
/// itself as the play root's main camera.
///
/// For now only what the helpers and the play root use: the camera found at creation and the main-camera
/// registration. Rays, distances and the motion components arrive with the camera rig.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/shell/TransformBehaviour.h"

class CameraBehaviour : public TransformBehaviour {
public:
    /// The creation step: the transform's step, then the first camera on the rig's object or its active
    /// descendants; a camera tagged "MainCamera" makes this rig the play root's main camera.
    void Awake() override;

    /// `m_camera`: the engine camera, or none.
    engine::render::Camera* Camera() const { return m_camera.Get(); }
    engine::Transform* GetRawCameraTransform() const { return m_cameraTransform.Get(); }
    engine::GameObject* GetRawCameraObject() const { return m_cameraObject.Get(); }

protected:
    engine::Ref<engine::render::Camera> m_camera;
    engine::Ref<engine::Transform> m_cameraTransform;
    engine::Ref<engine::GameObject> m_cameraObject;
};
