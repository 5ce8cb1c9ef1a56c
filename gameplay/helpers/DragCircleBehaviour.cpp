/*
 * Places the drag circle under the pointer and stretches its line by the distance to an anchor. ON
 * takes an anchor from the caller and shows the object; from then on Update replaces it with the
 * player's hips, as long as they can be found, and hides the object once the primary button is up.
 * Both paths share vAnchor and draw through Refresh.
 */
#include "gameplay/helpers/DragCircleBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/graphic/GraphicBehaviour.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/ragdoll/HipsBehaviour.h"

void DragCircleBehaviour::Awake() {
    // Registration comes before the object is hidden, so Get can find the circle and ON can show
    // it later.
    instance = this;
    RectTransformBehaviour::Awake();
    Utility::Deactivate(GameObject());
}

void DragCircleBehaviour::Update() {
    if (!engine::input::Input::GetMouseButton(0)) {
        OFF();
        return;
    }
    // Without a player or hips the previous anchor stays in use, such as the one passed to ON.
    if (PlayerBehaviour* player = PlayerBehaviour::Get())
        if (HipsBehaviour* hips = player->Hips()) vAnchor = Utility::WorldToScreen(hips->GetPosition());
    Refresh();
}

void DragCircleBehaviour::OnDestroy() {
    // Only the registered circle clears the reference, so destroying an older one leaves a newer
    // registration in place.
    if (instance.Raw() == this) instance = nullptr;
}

void DragCircleBehaviour::ON(const engine::Vector2& anchor) {
    vAnchor = anchor;
    // Refreshing before activation keeps the circle from appearing at its previous place.
    Refresh();
    Utility::Activate(GameObject());
}

void DragCircleBehaviour::OFF() { Utility::Deactivate(GameObject()); }

void DragCircleBehaviour::Refresh() {
    const engine::Vector3 pointer = engine::input::Input::MousePosition();
    const engine::Vector2 mouse(pointer.x, pointer.y);
    if (engine::ui::RectTransform* rect = Transform()) {
        rect->SetPosition(Utility::ScreenToCanvas(mouse));
        // The screen's y grows upward and the angle helper's downward, hence the negated y.
        const float angle = Utility::Angle(vAnchor.x, -vAnchor.y, mouse.x, -mouse.y) * 57.29578f;
        const engine::Vector3 euler = rect->LocalEulerAngles();
        rect->SetLocalEulerAngles({euler.x, euler.y, angle});
    }
    if (GraphicBehaviour* line = m_line.Get())
        if (engine::ui::RectTransform* lineRect = line->Transform()) {
            const engine::Vector2 size = lineRect->SizeDelta();
            // Only the width follows the stretch; the height is kept. An anchor at (100, 100) and
            // a pointer at (130, 140) give 50 pixels, times the drag scale.
            lineRect->SetSizeDelta({(mouse - vAnchor).Magnitude() * ScreenScale::DragScale(), size.y});
        }
}

SCOPESHOT_COMPONENT(DragCircleBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_circle", &DragCircleBehaviour::m_circle);
    type.Field("m_line", &DragCircleBehaviour::m_line);
}
