/*
 * Places a marker over a world object each frame and decides whether it needs to be seen. ON opens
 * the template and sets the target, Awake collects the graphics, and Update projects the target
 * onto the canvas, clamps the result to the border and switches the graphics. Several indicators
 * can live at once; the shared instance only names the newest.
 */
#include "interface/hud/TargetIndicator.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/PlayerBehaviour.h"

namespace {
const engine::Vector2 kOffScreen{-999999.0f, -999999.0f};
}

void TargetIndicator::ON(engine::Transform* target) {
    if (!target) return;
    engine::Transform* opened = InterfaceLoader::Open("TargetIndicator");
    engine::GameObject* object = opened ? opened->GameObject() : nullptr;
    // The target must be set before the first Update, which destroys an indicator that has none.
    if (TargetIndicator* indicator = object ? object->GetComponent<TargetIndicator>() : nullptr)
        indicator->SetTarget(target);
}

void TargetIndicator::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    m_graphics.clear();
    engine::GameObject* own = GameObject();
    if (!own) return;
    for (engine::ui::Graphic* graphic : own->GetComponentsInChildren<engine::ui::Graphic>(false))
        if (graphic->Enabled()) m_graphics.emplace_back(graphic);
    m_text = own->GetComponentInChildren<engine::ui::MeshText>();
}

void TargetIndicator::Start() {
    // Keeps the marker out of sight until Update gives it its first real position.
    if (engine::ui::RectTransform* rect = Transform()) rect->SetAnchoredPosition(kOffScreen);
    if (engine::ui::MeshText* text = m_text.Get()) text->SetContent("");
}

void TargetIndicator::Update() {
    engine::Transform* target = m_target.Get();
    if (!target) {
        Utility::Destroy(GameObject());
        return;
    }
    engine::ui::RectTransform* rect = Transform();
    if (!rect) return;
    rect->SetPosition(Utility::WorldToCanvas(target->Position()));

    // Read back after the world position is set, because the border test works in anchored
    // coordinates measured from the canvas centre.
    engine::Vector2 at = rect->AnchoredPosition();
    const float halfW = ScreenScale::CanvasWidth() * 0.5f;
    const float halfH = ScreenScale::CanvasHeight() * 0.5f;
    const engine::Vector3 scale = rect->LocalScale();
    const float w = rect->Rect().width * scale.x;
    const float h = rect->Rect().height * scale.y;
    // The margin is the marker's full scaled size: on a canvas 1000 wide with a marker 100 wide, x
    // is free from -400 to 400. Exactly 400 still counts as inside.
    const bool atBorder = at.x < w - halfW || at.x > halfW - w || at.y < h - halfH || at.y > halfH - h;
    if (atBorder) {
        // In that example an x of 450 is pulled back to 400. Each axis is clamped by itself, so a
        // marker past one side still slides along it.
        at.x = std::max(std::min(at.x, halfW - w), w - halfW);
        at.y = std::max(std::min(at.y, halfH - h), h - halfH);
        rect->SetAnchoredPosition(at);
        ShowGraphics();
    } else {
        // Only the graphics are disabled, not the object, so Update keeps running and can show
        // them again.
        HideGraphics();
    }

    PlayerBehaviour* player = PlayerBehaviour::Get();
    engine::ui::MeshText* text = m_text.Get();
    if (player && text) {
        const float distance = engine::Vector3::Distance(target->Position(), player->GetPosition());
        // The cast drops the fraction, so 12.9 shows as "12m".
        text->SetContent(std::to_string(static_cast<std::int32_t>(distance)) + "m");
    }
}

void TargetIndicator::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void TargetIndicator::SetTarget(engine::Transform* target) {
    // Passing none keeps the former target, so this call cannot be used to dismiss the indicator.
    if (target) m_target = target;
}

void TargetIndicator::ShowGraphics() {
    for (const auto& entry : m_graphics)
        if (engine::ui::Graphic* graphic = entry.Get()) graphic->SetEnabled(true);
}

void TargetIndicator::HideGraphics() {
    for (const auto& entry : m_graphics)
        if (engine::ui::Graphic* graphic = entry.Get()) graphic->SetEnabled(false);
}

SCOPESHOT_COMPONENT(TargetIndicator, RectTransformBehaviour) { type.RequiresRect(); }
