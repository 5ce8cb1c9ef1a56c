/*
 * Turns one touch on the shoot button into a complete shot: the press opens the scope, the drag
 * aims and the release may fire. Aiming and firing are left to `SnipeController`, to which the
 * button hands the touch record by capturing it. After a shot the controller queues
 * `funcButtonReset`, which brings the shoot image back.
 */
#include "gameplay/snipe/ButtonShoot.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/input/TouchTable.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"
#include "gameplay/camera/GameCamera.h"
#include "gameplay/snipe/SnipeController.h"
#include "gameplay/snipe/SniperScopeBehaviour.h"

void ButtonShoot::Awake() {
    instance = this;
    ButtonBehaviour::Awake();
}

void ButtonShoot::OnDestroy() {
    // The reset is queued one frame ahead, bound to this button; a stage change in that frame must not run it.
    MessageDispatcher::Cancel(engine::Callback::Bind<&ButtonShoot::funcButtonReset>(this), nullptr, nullptr);
    // The cancel above must bind the same method and object as the queued call in
    // `SnipeController::funcShootReset`, or it would not match.
    ButtonBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

void ButtonShoot::OnPointerPress(engine::ui::PointerEventData* data) {
    tagTouch* touch = TouchTable::Get(data);
    SnipeController* controller = SnipeController::Get();
    if (!data || !touch || !controller) return;
    const engine::Vector2 position = data->Position();
    // The capture must come before `ONTOUCHDOWN`: the controller turns away a press over the
    // interface unless it already owns the touch, and this press lies on a button.
    touch->Capture(controller, position);
    controller->ONTOUCHDOWN(position, touch);
    if (SniperScopeBehaviour* scope = SniperScopeBehaviour::Get()) scope->ON();
    if (GameCamera* camera = GameCamera::Get())
        if (FieldOfViewBehaviour* zoom = camera->FieldOfView()) zoom->ON(controller->GetZoomMin(), 1.0f);
    // `ONTOUCHDOWN` has just switched the explore image on, so both images are hidden after it,
    // not before.
    ShootButton(false);
    ExploreButton(false);
}

void ButtonShoot::OnDrag(engine::ui::PointerEventData& data) {
    tagTouch* touch = TouchTable::Get(&data);
    SnipeController* controller = SnipeController::Get();
    if (!touch || !controller) return;
    // The controller turns the rig by the distance from the record's last point. Capturing the new
    // point first would make that distance zero and the rig would stand still.
    controller->ONDRAG(data.Position(), touch);
    touch->Capture(controller, data.Position());
}

void ButtonShoot::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
    // The scope is not tested here; the controller's snap time (and its one-shot latch) decide.
    SnipeController* controller = SnipeController::Get();
    // A release sooner than 0.15 s after the press fires nothing and queues no reset from here.
    if (controller && controller->AllowSnapTime()) controller->Shoot();
}

void ButtonShoot::ShootButton(bool show) {
    if (engine::ui::Image* image = m_shoot_image.Get())
        if (image->Enabled() != show) image->SetEnabled(show);
    // Only showing touches the other image; hiding one never brings the other back, which lets
    // both be off.
    if (show)
        if (engine::ui::Image* other = m_explore_image.Get())
            if (other->Enabled()) other->SetEnabled(false);
}

void ButtonShoot::ExploreButton(bool show) {
    if (engine::ui::Image* image = m_explore_image.Get())
        if (image->Enabled() != show) image->SetEnabled(show);
    if (show)
        if (engine::ui::Image* other = m_shoot_image.Get())
            if (other->Enabled()) other->SetEnabled(false);
}

void ButtonShoot::Reset() {
    ExploreButton(true);
    ShootButton(true);
}

void ButtonShoot::funcButtonReset(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { Reset(); }

void ButtonShoot::ON() {
    if (engine::GameObject* own = GameObject()) own->SetActive(true);
}

void ButtonShoot::OFF() {
    if (engine::GameObject* own = GameObject()) own->SetActive(false);
}

SCOPESHOT_COMPONENT(ButtonShoot, ButtonBehaviour) {
    type.Field("m_shoot_image", &ButtonShoot::m_shoot_image);
    type.Field("m_explore_image", &ButtonShoot::m_explore_image);
}
