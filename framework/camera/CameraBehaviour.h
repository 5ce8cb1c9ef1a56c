#pragma once
/// A camera rig on the object above an engine camera: finds its camera and the motion components acting on it, adds
/// missing ones on demand, gives rays and positions for screen points and tells `onChange` subscribers when the
/// camera moved or changed its field of view. The rig whose camera carries the tag "MainCamera" registers itself as
/// the play root's main camera (the last one created wins).
///
/// Every cached component is looked up or added again once it has been destroyed. A rig without camera logs once
/// and answers neutral values (an empty ray, 0, none) where a camera is needed.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/lifetime/tagCameraState.h"
#include "framework/shell/TransformBehaviour.h"

class TranslateBehaviour;
class TrackingBehaviour;
class VibrateBehaviour;
class FieldOfViewBehaviour;
class ZoomBehaviour;
class CameraSizeBehaviour;

class CameraBehaviour : public TransformBehaviour {
public:
    /// Subscribers taking the rig; raised late in a frame when the camera changed.
    engine::Event<CameraBehaviour*> onChange;

    /// The transform's step, then the first camera, translate, vibrate, field-of-view and zoom components on the
    /// rig's object or its active descendants; a camera tagged "MainCamera" makes this rig the play root's main
    /// camera.
    void Awake() override;
    /// Snapshots the camera's own transform and field of view.
    void Start() override;
    /// Raises `onChange` when the rig's transform or the field of view differs from the snapshot, then snapshots
    /// the camera with the rig's transform.
    void LateUpdate() override;
    /// Empty; the game camera extends it.
    void OnDestroy() override;

    /// `m_camera`: the engine camera, or none.
    engine::render::Camera* Camera() const { return m_camera.Get(); }
    /// The camera's ray through screen point (x, y, 0); an empty ray without a camera.
    engine::Ray GetRay(float x, float y);
    /// Far clip minus near clip of the camera; 0 without a camera.
    float Distance();
    /// World position of the rig's own transform.
    engine::Vector3 GetPosition();
    /// World position of the camera's transform; zero without a camera.
    engine::Vector3 GetRawCameraPosition() const;
    /// `m_cameraTransform`.
    engine::Transform* GetRawCameraTransform() const { return m_cameraTransform.Get(); }
    /// `m_cameraObject`.
    engine::GameObject* GetRawCameraObject() const { return m_cameraObject.Get(); }

    /// The cached position tween; else the first on the rig's object or below, else a new one on the rig's object.
    TranslateBehaviour* Translate();
    /// The same rule with the field-of-view tween.
    FieldOfViewBehaviour* FieldOfView();
    /// The same rule with the dolly zoom.
    ZoomBehaviour* Zoom();
    /// The same search for the shake; a missing one is added to the camera's object (none without a camera).
    VibrateBehaviour* Vibrate();
    /// The cached orthographic-size tween, else a new one on the camera's object without searching (none without a
    /// camera).
    CameraSizeBehaviour* Size();
    /// The cached tracking component, else the one on the rig's own object only; with `add` a missing one is added
    /// there, without it the answer may be none.
    TrackingBehaviour* Tracking(bool add);
    /// `Translate` exists and its tween runs.
    bool IsAction();
    /// Does nothing.
    static void Ray(const engine::Vector2& screen);

protected:
    engine::Ref<engine::render::Camera> m_camera;
    engine::Ref<engine::Transform> m_cameraTransform;
    engine::Ref<engine::GameObject> m_cameraObject;
    engine::Ref<TranslateBehaviour> m_translate;
    engine::Ref<TrackingBehaviour> m_tracking;
    engine::Ref<VibrateBehaviour> m_vibrate;
    engine::Ref<FieldOfViewBehaviour> m_fieldOfView;
    engine::Ref<ZoomBehaviour> m_zoom;
    engine::Ref<CameraSizeBehaviour> m_size;
    tagCameraState m_state;

private:
    /// Logs once that the rig has no camera; false then.
    bool HasCamera(const char* operation);
    bool m_missingLogged = false;
};
