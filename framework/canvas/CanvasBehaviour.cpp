/*
 * Prepares a canvas for the game and answers which interface object lies under a screen point.
 * Awake looks up the parts, makes the missing ones, and last adds the canvas to s_canvases, the
 * static list that Pick walks in order and OnDestroy leaves. The order inside Awake matters: the
 * camera must exist before it is attached and set up, and the safe-area child before it is fitted.
 */
#include "framework/canvas/CanvasBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/util/Layers.h"
#include "framework/util/Utility.h"
#include "interface/widgets/SafeAreaBehaviour.h"

// The table is built at the first call and then kept, so the returned reference stays valid. A
// value added to CanvasDepth has no name here until it gets a row.
const std::vector<std::pair<const char*, CanvasDepth>>& engine::EnumNames<CanvasDepth>::Table() {
    static const std::vector<std::pair<const char*, CanvasDepth>> table = {
        {"NOTHING", CanvasDepth::NOTHING}, {"BACKGROUND", CanvasDepth::BACKGROUND},
        {"CONTENT_UI", CanvasDepth::CONTENT_UI}, {"UI", CanvasDepth::UI}, {"END", CanvasDepth::END},
    };
    return table;
}

void CanvasBehaviour::Awake() {
    RectTransformBehaviour::Awake();
    // A second pass would add another entry for this canvas to s_canvases.
    if (m_prepared) return;
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Set only once the object is known, so a call without one leaves the preparation to a later
    // call.
    m_prepared = true;

    m_canvas = own->GetComponentInChildren<engine::ui::Canvas>();
    m_camera = own->GetComponentInChildren<CameraBehaviour>();
    m_raycaster = own->GetComponentInChildren<engine::ui::GraphicRaycaster>();
    FindOrMakeCamera();

    engine::render::Camera* camera = m_camera ? m_camera->Camera() : nullptr;
    // A canvas already in camera mode with a camera assigned keeps that camera.
    if (m_canvas && camera &&
        (!m_canvas->WorldCamera() || m_canvas->RenderMode() != engine::ui::RenderMode::Camera)) {
        m_canvas->SetWorldCamera(camera);
        m_canvas->SetRenderMode(engine::ui::RenderMode::Camera);
    }
    SetUpCamera();

    FindOrMakeSafeArea();
    FitSafeArea();

    // Drops entries whose canvas went away without OnDestroy, so that they don't pile up in the
    // static list.
    std::erase_if(s_canvases, [](const engine::Ref<CanvasBehaviour>& c) { return !c; });
    s_canvases.emplace_back(this);
}

void CanvasBehaviour::FindOrMakeCamera() {
    if (m_camera) return;
    engine::GameObject* own = GameObject();
    // A plain camera is reused by giving its object a rig, which avoids a second camera under the
    // same canvas.
    if (engine::render::Camera* existing = own->GetComponentInChildren<engine::render::Camera>()) {
        m_camera = existing->GameObject()->AddComponent<CameraBehaviour>();
        return;
    }
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    engine::Transform* cameraTransform = cameraObject->Transform();
    cameraTransform->SetParent(Transform(), false);
    // The reset puts the camera at the canvas's own origin, unrotated and unscaled.
    cameraTransform->SetLocalPosition(engine::Vector3::Zero());
    cameraTransform->SetLocalRotation(engine::Quaternion::Identity());
    cameraTransform->SetLocalScale(engine::Vector3::One());
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    // Clearing only the depth keeps what cameras of lower depth have drawn visible behind the
    // interface. A camera that was found keeps its own clear flags.
    if (camera) camera->SetClearFlags(engine::render::CameraClearFlags::DepthOnly);
    m_camera = cameraObject->AddComponent<CameraBehaviour>();
}

void CanvasBehaviour::SetUpCamera() {
    engine::render::Camera* camera = m_camera ? m_camera->Camera() : nullptr;
    if (!camera) return;
    // These settings go to found and made cameras alike and replace the values they had.
    camera->SetCullingMask(static_cast<std::uint32_t>(Utility::LayerBit(Layers::UI())));
    // UI (10) with an offset of 3 gives depth 13; BACKGROUND (-10) with the same offset gives -7.
    camera->SetDepth(static_cast<float>(nDepthOffset + static_cast<std::int32_t>(nDepth)));
    camera->SetOrthographic(true);
    // An orthographic camera can have a negative near plane; this one also covers elements up to
    // 10 units behind it.
    camera->SetNearClip(-10.0f);
    camera->SetFarClip(10.0f);
}

void CanvasBehaviour::FindOrMakeSafeArea() {
    engine::GameObject* own = GameObject();
    m_safeArea = own->GetComponentInChildren<SafeAreaBehaviour>();
    if (m_safeArea) return;
    engine::GameObject* area = engine::GameObject::Create("SafeArea", true);
    area->Transform()->SetParent(Transform(), false);
    m_safeArea = area->AddComponent<SafeAreaBehaviour>();
}

void CanvasBehaviour::FitSafeArea() {
    engine::ui::RectTransform* rect = m_safeArea ? m_safeArea->Transform() : nullptr;
    if (!rect) return;
    using engine::platform::Screen;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const engine::Rect safe = Screen::SafeArea();
    float left = safe.x;
    float bottom = safe.y;
    // The safe rectangle is measured from the bottom left, so the right and top insets are what
    // remains: a width of 2400 with x = 100 and a safe width of 2250 leaves 50 on the right.
    float right = width - safe.width - safe.x;
    float top = height - safe.height - safe.y;
    // Outside plain portrait the larger inset of each pair goes on both sides, which keeps the
    // area centred: 100 and 50 become 100 and 100.
    if (Screen::Orientation() != engine::platform::ScreenOrientation::Portrait) {
        left = right = std::max(left, right);
        bottom = top = std::max(bottom, top);
    }
    // The insets are screen pixels; the child lives in canvas units, which the canvas scales to pixels.
    float scale = m_canvas ? m_canvas->ScaleFactor() : 1.0f;
    // A scale of 0 would divide by zero and a negative one would turn the insets outward, so
    // pixels then count as units.
    if (scale <= 0.0f) scale = 1.0f;
    rect->SetLocalPosition(engine::Vector3::Zero());
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's corners, the offsets are distances from those corners; the
    // upper pair is negated to point inward. An inset of 100 pixels at scale 2 becomes 50 units.
    rect->SetOffsetMin({left / scale, bottom / scale});
    rect->SetOffsetMax({-right / scale, -top / scale});
}

void CanvasBehaviour::OnDestroy() {
    // Besides its own entry this removes those of canvases already gone.
    std::erase_if(s_canvases, [this](const engine::Ref<CanvasBehaviour>& c) { return !c || c.Raw() == this; });
}

CameraBehaviour* CanvasBehaviour::Camera() const { return m_camera.Get(); }

SafeAreaBehaviour* CanvasBehaviour::SafeArea() const { return m_safeArea.Get(); }

float CanvasBehaviour::Width() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().width : 0.0f;
}

float CanvasBehaviour::Height() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().height : 0.0f;
}

const std::vector<engine::Ref<CanvasBehaviour>>& CanvasBehaviour::GetList() { return s_canvases; }

engine::GameObject* CanvasBehaviour::Pick(const engine::Vector2& screen) {
    std::vector<engine::ui::RaycastResult> hits;
    for (const engine::Ref<CanvasBehaviour>& canvas : s_canvases) {
        engine::ui::GraphicRaycaster* raycaster = canvas ? canvas->GraphicRaycaster() : nullptr;
        if (!raycaster) continue;
        raycaster->Raycast(screen, hits);
        // A canvas with a hit ends the walk here, so hits is still empty whenever the next canvas
        // is tried.
        if (!hits.empty()) return hits.front().GameObject();
    }
    return nullptr;
}

SCOPESHOT_COMPONENT(CanvasBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("nDepth", &CanvasBehaviour::nDepth);
    type.Field("nDepthOffset", &CanvasBehaviour::nDepthOffset);
}
