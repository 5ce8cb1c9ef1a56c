/*
 * Ties a rig to the engine camera found on its object or below and reports when the view changes.
 * Awake fills the component caches, Start saves the camera's state, and LateUpdate compares with
 * that state, raises onChange and saves again for the next frame. The component accessors answer
 * from the cache and otherwise search for or add the component, so a call that looks like a plain
 * read can change the object. GetRay, Distance, Vibrate and Size ask HasCamera before they use the
 * camera.
 */
#include "framework/camera/CameraBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/camera/CameraSizeBehaviour.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/camera/ZoomBehaviour.h"
#include "framework/motion/TranslateBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/visual/VibrateBehaviour.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"

namespace {

/// The cached component, else the first on `root` or its active descendants, else (when `host` is given) a new one
/// on `host`; the cache is refreshed.
template <class T>
T* FindOrAdd(engine::Ref<T>& cache, engine::GameObject* root, engine::GameObject* host) {
    if (T* cached = cache.Get()) return cached;
    // A null root skips the search and a null host rules out adding; Vibrate and Size pass a null
    // root to go straight to adding.
    T* found = root ? root->GetComponentInChildren<T>() : nullptr;
    if (!found && host) found = host->AddComponent<T>();
    cache = found;
    return found;
}

template <class T>
void FindOnce(engine::Ref<T>& cache, engine::GameObject* root) {
    // Never adds anything, so Awake only picks up components that are already there.
    if (!cache && root) cache = root->GetComponentInChildren<T>();
}

} // namespace

// The size and tracking components are not looked up here; their accessors fetch them on first
// use.
void CameraBehaviour::Awake() {
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    // The creation step may run again through the cached accessors: only what is still empty is filled.
    FindOnce(m_camera, own);
    FindOnce(m_translate, own);
    FindOnce(m_vibrate, own);
    FindOnce(m_fieldOfView, own);
    FindOnce(m_zoom, own);
    engine::render::Camera* camera = m_camera.Get();
    // Without a camera the transform and object references stay empty and the rig does not
    // register as main camera.
    if (!camera) return;
    m_cameraTransform = camera->Transform();
    m_cameraObject = camera->GameObject();
    // A later rig with a main camera replaces an earlier one.
    if (PlayBehaviourBase::This && m_cameraObject->CompareTag("MainCamera")) PlayBehaviourBase::This->mainCamera = this;
}

void CameraBehaviour::Start() { m_state.Save(m_camera.Get(), nullptr); }

void CameraBehaviour::LateUpdate() {
    engine::render::Camera* camera = m_camera.Get();
    engine::Transform* own = Transform();
    // Deliberate: the first late frame compares the rig's transform with the camera's saved at start, so a camera
    // placed away from its rig reports one change at once.
    if (!m_state.IsSame(camera, own)) onChange.Invoke(this);
    // Runs every frame and after the event, so a move that a subscriber makes to this rig during
    // onChange is absorbed here and not reported in the next frame.
    m_state.Save(camera, own);
}

void CameraBehaviour::OnDestroy() {}

bool CameraBehaviour::HasCamera(const char* operation) {
    if (m_camera) return true;
    // The flag is never cleared, so the one warning names whichever operation came first and later
    // ones stay silent.
    if (!m_missingLogged) {
        m_missingLogged = true;
        engine::GameObject* own = GameObject();
        engine::Log::Warning(std::string("CameraBehaviour: ") + operation + " on a rig without camera (" +
                             (own ? own->Name() : std::string("(none)")) + ")");
    }
    return false;
}

engine::Ray CameraBehaviour::GetRay(float x, float y) {
    if (!HasCamera("GetRay")) return engine::Ray();
    return m_camera->ScreenPointToRay(engine::Vector3(x, y, 0.0f));
}

float CameraBehaviour::Distance() {
    if (!HasCamera("Distance")) return 0.0f;
    // The depth of the visible range: a near plane at 0.5 and a far plane at 100 give 99.5.
    return m_camera->FarClip() - m_camera->NearClip();
}

engine::Vector3 CameraBehaviour::GetPosition() {
    engine::Transform* own = Transform();
    return own ? own->Position() : engine::Vector3::Zero();
}

engine::Vector3 CameraBehaviour::GetRawCameraPosition() const {
    // Does not go through HasCamera, so a missing camera is not logged here.
    const engine::Transform* camera = m_cameraTransform.Get();
    return camera ? camera->Position() : engine::Vector3::Zero();
}

TranslateBehaviour* CameraBehaviour::Translate() { return FindOrAdd(m_translate, GameObject(), GameObject()); }

FieldOfViewBehaviour* CameraBehaviour::FieldOfView() { return FindOrAdd(m_fieldOfView, GameObject(), GameObject()); }

ZoomBehaviour* CameraBehaviour::Zoom() { return FindOrAdd(m_zoom, GameObject(), GameObject()); }

VibrateBehaviour* CameraBehaviour::Vibrate() {
    if (VibrateBehaviour* cached = m_vibrate.Get()) return cached;
    engine::GameObject* own = GameObject();
    if (VibrateBehaviour* found = own ? own->GetComponentInChildren<VibrateBehaviour>() : nullptr) {
        m_vibrate = found;
        return found;
    }
    // Tested only after the search, so a shake found on the rig is returned even when there is no
    // camera.
    if (!HasCamera("Vibrate")) return nullptr;
    return FindOrAdd(m_vibrate, nullptr, m_cameraObject.Get());
}

CameraSizeBehaviour* CameraBehaviour::Size() {
    if (CameraSizeBehaviour* cached = m_size.Get()) return cached;
    if (!HasCamera("Size")) return nullptr;
    return FindOrAdd(m_size, nullptr, m_cameraObject.Get());
}

TrackingBehaviour* CameraBehaviour::Tracking(bool add) {
    if (TrackingBehaviour* cached = m_tracking.Get()) return cached;
    engine::GameObject* own = GameObject();
    if (!own) return nullptr;
    TrackingBehaviour* found = own->GetComponent<TrackingBehaviour>();
    if (!found && add) found = own->AddComponent<TrackingBehaviour>();
    // A failed search stores null, which leaves the cache empty, so a later call with add set can
    // still create the component.
    m_tracking = found;
    return found;
}

bool CameraBehaviour::IsAction() {
    // Translate adds a missing tween, so even this query may create one on the rig's object.
    TranslateBehaviour* translate = Translate();
    return translate && translate->IsAction();
}

void CameraBehaviour::Ray(const engine::Vector2&) {}

SCOPESHOT_COMPONENT(CameraBehaviour, TransformBehaviour) {}
