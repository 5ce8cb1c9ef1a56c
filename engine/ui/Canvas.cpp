/*
 * Keeps a root canvas's rectangle, scale factor and placement in step with the screen or its
 * camera, and finds the root of a canvas chain. Setters that affect the layout store their value
 * and call RefreshDriven, which works the layout out afresh and writes only what differs, so
 * repeated calls are harmless. Awake and OnEnable call it too, while OnEnable and OnDisable add
 * the canvas to UiSystem and remove it. For a nested canvas RefreshDriven returns early and
 * ScaleFactor asks the root.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/MathUtil.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PropertyField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiEnumNames.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Lets RefreshDriven leave out setter calls that would change nothing. A NaN component counts as
// different from itself.
bool Differs(const Vector3& a, const Vector3& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }
bool Differs(const Vector2& a, const Vector2& b) { return a.x != b.x || a.y != b.y; }
// Exact: the approximate quaternion equality would let a slowly turning camera leave its canvas behind.
bool Differs(const Quaternion& a, const Quaternion& b) { return a.x != b.x || a.y != b.y || a.z != b.z || a.w != b.w; }
// A zero divisor returns the dividend, so a parent scaled to 0 does not give an infinite scale:
// SafeDivide(2, 4) is 0.5, SafeDivide(2, 0) is 2.
float SafeDivide(float a, float b) { return b == 0.0f ? a : a / b; }
} // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetRenderMode(ui::RenderMode mode) {
    m_renderMode = mode;
    RefreshDriven();
}

render::Camera* Canvas::WorldCamera() const { return RenderLink::AsCamera(m_worldCamera.Get()); }

void Canvas::SetWorldCamera(render::Camera* camera) {
    m_worldCamera = RenderLink::CameraComponent(camera);
    RefreshDriven();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    RefreshDriven();
}

// Recurses one step at most, because a root's RootCanvas is itself. The value dates from the
// root's last RefreshDriven.
float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root == this ? m_scaleFactor : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float scale) {
    // The negated test refuses NaN as well as zero and negatives; the earlier factor then stays.
    if (!(scale > 0.0f)) return;
    m_manualScaleFactor = scale;
    RefreshDriven();
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    const engine::GameObject* g = GameObject();
    // Climbs to the top instead of stopping at the first canvas, so the outermost wins. Enabled is
    // not tested: a disabled canvas above still makes this one nested.
    for (const engine::GameObject* p = g ? g->ParentObject() : nullptr; p; p = p->ParentObject())
        if (const Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

Canvas* Canvas::RootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->RootCanvas()); }

render::Camera* Canvas::EventCamera() const {
    switch (m_renderMode) {
    case ui::RenderMode::Overlay: return nullptr;
    case ui::RenderMode::Camera: return WorldCamera();
    case ui::RenderMode::World: {
        render::Camera* camera = WorldCamera();
        return camera ? camera : RenderLink::MainCamera();
    }
    }
    return nullptr;
}

// The order matters: the size is the screen divided by the scale factor, the world scale follows
// from that size, and the local scale comes last. An overlay on a 1920 x 1080 screen with factor 2
// gets size 960 x 540, centre (960, 540) and, under an unscaled parent, local scale 2, so it
// covers the 1920 x 1080 pixels again.
void Canvas::RefreshDriven() {
    auto* rect = dynamic_cast<ui::RectTransform*>(Transform());
    if (!rect || !IsRootCanvas()) return;
    // World canvases use the manual factor even when a scaler sits on the object.
    if (m_renderMode == ui::RenderMode::World) {
        m_scaleFactor = m_manualScaleFactor;
        return;
    }
    render::Camera* camera = m_renderMode == ui::RenderMode::Camera ? WorldCamera() : nullptr;
    Component* cameraComponent = RenderLink::CameraComponent(camera);
    const Vector2 screen = camera ? RenderLink::PixelRect(*camera).Size() : RenderLink::ScreenSize();

    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as none, which brings the manual factor back.
    float scale = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : m_manualScaleFactor;
    // Zero, negative, NaN and infinite factors all become 1 before the division below.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    m_scaleFactor = scale;
    const Vector2 size = screen / scale;

    // A root canvas's rectangle is its own: anchors on one point, pivot at the centre, size as the screen says.
    if (Differs(rect->AnchorMin(), Vector2::Zero())) rect->SetAnchorMin(Vector2::Zero());
    if (Differs(rect->AnchorMax(), Vector2::Zero())) rect->SetAnchorMax(Vector2::Zero());
    if (Differs(rect->Pivot(), Vector2(0.5f, 0.5f))) rect->SetPivot(Vector2(0.5f, 0.5f));
    if (Differs(rect->SizeDelta(), size)) rect->SetSizeDelta(size);

    float worldScale = scale;
    if (camera) {
        const engine::Transform* cameraTransform = cameraComponent->Transform();
        const bool cameraInside = cameraTransform && cameraTransform->IsChildOf(rect);
        // Height of the camera's view at the canvas plane. A perspective camera with a 60 degree
        // field of view and distance 100 sees about 115.47 units, so a canvas 1080 high gets a
        // world scale of about 0.107.
        const float viewHeight =
            RenderLink::IsOrthographic(*camera)
                ? 2.0f * RenderLink::OrthographicSize(*camera)
                : 2.0f * m_planeDistance * std::tan(RenderLink::FieldOfView(*camera) * 0.5f * Math::Deg2Rad);
        worldScale = SafeDivide(viewHeight, size.y);
        if (!cameraInside && cameraTransform) {
            // Placing the canvas would move a camera below it: then only size and scale are driven.
            const Quaternion rotation = cameraTransform->Rotation();
            const Vector3 position = cameraTransform->Position() + cameraTransform->Forward() * m_planeDistance;
            if (Differs(rect->Rotation(), rotation)) rect->SetRotation(rotation);
            if (Differs(rect->Position(), position)) rect->SetPosition(position);
        }
    } else {
        const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
        if (Differs(rect->Rotation(), Quaternion::Identity())) rect->SetRotation(Quaternion::Identity());
        if (Differs(rect->Position(), centre)) rect->SetPosition(centre);
    }
    const engine::Transform* parent = rect->Parent();
    // Dividing by the parent's scale cancels it: world scale 3 under a parent scaled by 2 needs
    // local scale 1.5.
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    const Vector3 local(SafeDivide(worldScale, parentScale.x), SafeDivide(worldScale, parentScale.y),
                        SafeDivide(worldScale, parentScale.z));
    if (Differs(rect->LocalScale(), local)) rect->SetLocalScale(local);
}

void Canvas::Awake() { RefreshDriven(); }

void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(this);
    RefreshDriven();
}

void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(this); }

struct CanvasFields {
    static void Describe(TypeBuilder<Canvas>& type) {
        type.Field("renderMode", &Canvas::m_renderMode);
        // The reference is held as a plain Component, so the predicate is what limits it to
        // cameras.
        type.Type().AddField(detail::ComponentRefField<Canvas>(
            "worldCamera", &Canvas::m_worldCamera, [](Component* c) { return RenderLink::AsCamera(c) != nullptr; }));
        type.Field("planeDistance", &Canvas::m_planeDistance);
        type.Field("sortingOrder", &Canvas::m_sortingOrder);
        // Bound to the manual factor; the computed m_scaleFactor is not described, since
        // RefreshDriven derives it.
        type.Field("scaleFactor", &Canvas::m_manualScaleFactor);
    }
};

SCOPESHOT_COMPONENT(Canvas, Component) {
    type.Single(SingleRule::Canvas);
    type.RequiresRect();
    CanvasFields::Describe(type);
}

} // namespace engine::ui
