/*
 * Holds the view settings and converts points between world, camera, viewport and screen space.
 * Viewport space runs 0..1 across the camera's part of the target, and screen space is in target
 * pixels, including that part's offset. Conversions pass through normalised device coordinates,
 * and z carries the distance along the camera's forward axis throughout. PixelRect underlies the
 * aspect ratio and the screen conversions, so a change of target or viewport reaches them without
 * any cached state.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTexture.h"

const std::vector<std::pair<const char*, engine::render::CameraClearFlags>>&
engine::EnumNames<engine::render::CameraClearFlags>::Table() {
    using engine::render::CameraClearFlags;
    // Two values have a second, shorter spelling, so both names of each lead to the same flag.
    static const std::vector<std::pair<const char*, CameraClearFlags>> table = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Color", CameraClearFlags::SolidColor},
        {"DepthOnly", CameraClearFlags::DepthOnly},
        {"Depth", CameraClearFlags::DepthOnly},
        {"Nothing", CameraClearFlags::Nothing},
    };
    return table;
}

namespace engine::render {

struct CameraFields {
    static void Describe(TypeBuilder<Camera>& type) {
        type.Field("fieldOfView", &Camera::m_fieldOfView);
        type.Field("orthographic", &Camera::m_orthographic);
        type.Field("orthographicSize", &Camera::m_orthographicSize);
        type.Field("nearClip", &Camera::m_nearClip);
        type.Field("farClip", &Camera::m_farClip);
        type.Field("depth", &Camera::m_depth);
        type.Field("cullingMask", &Camera::m_cullingMask);
        type.Field("clearFlags", &Camera::m_clearFlags);
        type.Field("backgroundColor", &Camera::m_backgroundColor);
        type.Field("viewport", &Camera::m_viewport);
        type.Field("allowHdr", &Camera::m_allowHdr);
        type.Field("allowMsaa", &Camera::m_allowMsaa);
        type.Single(SingleRule::Camera);
    }
};

SCOPESHOT_COMPONENT(Camera, Component) { CameraFields::Describe(type); }

Camera::Camera() = default;
Camera::~Camera() = default;

// The first tagged camera in registry order wins; the list is searched anew on each call.
Camera* Camera::Main() {
    for (Camera* c : RenderRegistry::Get().Cameras())
        if (c->GameObject() && c->GameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() { return RenderRegistry::Get().Cameras(); }

// The limits keep the half angle between 0 and 90 degrees, where its tangent is positive and
// finite. The projection divides by that tangent.
void Camera::SetFieldOfView(float degrees) { m_fieldOfView = Math::Clamp(degrees, 0.00001f, 179.0f); }

Rect Camera::Viewport() const { return Rect(m_viewport.x, m_viewport.y, m_viewport.z, m_viewport.w); }
void Camera::SetViewport(const Rect& viewport) {
    // The vector's z and w hold width and height, not the far corner.
    m_viewport = Vector4(viewport.x, viewport.y, viewport.width, viewport.height);
}

RenderTexture* Camera::TargetTexture() const { return m_targetTexture.Get(); }
void Camera::SetTargetTexture(RenderTexture* target) { m_targetTexture = target; }

void Camera::TargetSize(int& width, int& height) const {
    if (RenderTexture* t = m_targetTexture.Get()) {
        width = t->Width();
        height = t->Height();
        return;
    }
    width = platform::Screen::Width();
    height = platform::Screen::Height();
}

Rect Camera::PixelRect() const {
    int w = 0, h = 0;
    TargetSize(w, h);
    // The part of the viewport inside the target, as the drawing uses it.
    const float x0 = Math::Clamp01(m_viewport.x), y0 = Math::Clamp01(m_viewport.y);
    // The edges are clamped rather than the width. A viewport at x 0.5 with width 1 on a 1920
    // pixel target gives edges 0.5 and 1, so the rectangle runs from 960 to 1920.
    const float x1 = Math::Clamp01(m_viewport.x + m_viewport.z), y1 = Math::Clamp01(m_viewport.y + m_viewport.w);
    return Rect::MinMaxRect(x0 * static_cast<float>(w), y0 * static_cast<float>(h), x1 * static_cast<float>(w),
                            y1 * static_cast<float>(h));
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rectangle counts as square, so that projections do not divide by zero.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const engine::Transform* t = Transform();
    if (!t) return Matrix4x4::Identity();
    // Scale is fixed at one, so scaling the camera's object does not distort the view.
    // ViewportToWorldPoint ignores scale in the same way and has to stay the inverse of this.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

// Maps depth to -1 at the near plane and 1 at the far plane, with the camera looking along +z.
// CameraToNdc repeats the x and y scaling, so change both together.
Matrix4x4 Camera::ProjectionMatrix() const {
    const float a = Aspect(), n = m_nearClip, f = m_farClip;
    // Equal planes would divide by zero; a tiny range keeps the entries finite.
    const float range = f - n != 0 ? f - n : 1e-6f;
    Matrix4x4 p = Matrix4x4::Zero();
    if (m_orthographic) {
        const float size = m_orthographicSize != 0 ? m_orthographicSize : 1e-6f;
        // The size is half the visible height: size 5 shows 10 units vertically, and 10 times the
        // aspect ratio horizontally.
        p(0, 0) = 1.0f / (size * a);
        p(1, 1) = 1.0f / size;
        p(2, 2) = 2.0f / range;
        p(2, 3) = -(f + n) / range;
        p(3, 3) = 1.0f;
    } else {
        const float cot = 1.0f / std::tan(m_fieldOfView * Math::Deg2Rad * 0.5f);
        p(0, 0) = cot / a;
        p(1, 1) = cot;
        // With near 1 and far 3 this row holds 2 and -3. Depth 1 gives -1 / 1 = -1 and depth 3
        // gives 3 / 3 = 1.
        p(2, 2) = (f + n) / range;
        p(2, 3) = -2.0f * f * n / range;
        // Copies camera z into w, so the later divide by w shrinks distant points.
        p(3, 2) = 1.0f;
    }
    return p;
}

namespace {
/// Camera-space point to normalised device x, y (-1..1 across the viewport).
Vector2 CameraToNdc(const Camera& c, const Vector3& p) {
    const float a = c.Aspect();
    if (c.Orthographic()) {
        const float size = c.OrthographicSize() != 0 ? c.OrthographicSize() : 1e-6f;
        return {p.x / (size * a), p.y / size};
    }
    const float cot = 1.0f / std::tan(c.FieldOfView() * Math::Deg2Rad * 0.5f);
    // Only an exact 0 is replaced. Points behind the camera keep their negative z, which mirrors x
    // and y.
    const float z = p.z != 0 ? p.z : 1e-6f;
    return {p.x * cot / a / z, p.y * cot / z};
}

/// Normalised device x, y at depth z along forward to camera space.
Vector3 NdcToCamera(const Camera& c, const Vector2& ndc, float depth) {
    const float a = c.Aspect();
    if (c.Orthographic()) return {ndc.x * c.OrthographicSize() * a, ndc.y * c.OrthographicSize(), depth};
    const float tanHalf = std::tan(c.FieldOfView() * Math::Deg2Rad * 0.5f);
    // At a 90 degree field of view, aspect 2 and depth 10, an x of 0.5 becomes 0.5 * 1 * 2 * 10 =
    // 10. Depth 0 collapses every point onto the camera position.
    return {ndc.x * tanHalf * a * depth, ndc.y * tanHalf * depth, depth};
}
} // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector2 ndc = CameraToNdc(*this, p);
    // z is the signed depth. Callers must check that it is positive, because a point behind the
    // camera can still land within 0..1.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// viewport.z is the distance along forward, not along the ray. Without a transform the
// camera-space point is returned, matching the identity matrix of WorldToCameraMatrix.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const engine::Transform* t = Transform();
    const Vector3 local = NdcToCamera(*this, {viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f}, viewport.z);
    if (!t) return local;
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // The rectangle's offset is removed first: with x 960 and width 960, screen x 1440 gives 0.5.
    // An empty rectangle gives 0 instead of dividing by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// The ray starts on the near plane, and the z passed in is ignored. Orthographic rays are all
// parallel to forward; perspective rays fan out from the camera position.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const engine::Transform* t = Transform();
    const Quaternion rotation = t ? t->Rotation() : Quaternion::Identity();
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_nearClip});
    if (m_orthographic) return Ray(origin, rotation * Vector3::Forward());
    // The direction through the pixel at unit depth: valid even with a zero or negative near plane.
    const Vector3 through = NdcToCamera(*this, {viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f}, 1.0f);
    return Ray(origin, rotation * through);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace engine::render
