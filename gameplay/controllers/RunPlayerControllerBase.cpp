/*
 * Moves the runner forward in physics steps and sideways in rendered frames, both by writing the
 * transform's position directly. Neither movement happens unless the stage is in play. Touching
 * the finish trigger hands control to the finish marker.
 */
#include "gameplay/controllers/RunPlayerControllerBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/util/GameLayers.h"
#include "framework/util/PlatformUtility.h"
#include "framework/util/ScreenScale.h"
#include "gameplay/stage/FinishBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

namespace {

bool Cheat() { return PlatformUtility::IsEditor() && engine::input::Input::GetKey(engine::input::KeyCode::LeftControl); }

} // namespace

void RunPlayerControllerBase::FixedUpdate() {
    StageBehaviour* stage = StageBehaviour::Get();
    engine::Transform* own = Transform();
    if (!stage || !stage->IsPlay() || !own) return;
    // At speed 1 and a 0.02 s step this is 0.02 units, or 0.1 with the editor key held.
    float distance = fSpeed * engine::Time::FixedDeltaTime();
    if (Cheat()) distance *= 5.0f;
    own->SetPosition(own->Position() + own->Forward() * distance);
}

void RunPlayerControllerBase::Update() {
    Push();
    using engine::input::Input;
    const engine::Vector3 pointer = Input::MousePosition();
    const engine::Vector2 mouse(pointer.x, pointer.y);
    // A new press restarts the reference, so the gap between the last release and this press is
    // not taken as a drag. It is set before the play test, so a press made before play starts
    // counts too.
    if (Input::GetMouseButtonDown(0)) vLastMouse = mouse;
    StageBehaviour* stage = StageBehaviour::Get();
    engine::Transform* own = Transform();
    if (!stage || !stage->IsPlay() || !own || !Input::GetMouseButton(0)) return;
    if (mouse.x == vLastMouse.x) return;
    // At speed 1, drag scale 1 and a 0.02 s frame, a 100 pixel drag gives 0.13 units, or 0.65 with
    // the larger factor.
    const float k = Cheat() ? 0.325f : 0.065f;
    // Deliberate: a pixel delta times the frame time, so the side step depends on the frame rate.
    const float b = (mouse.x - vLastMouse.x) * engine::Time::DeltaTime() * k * fSpeed * ScreenScale::DragScale();
    engine::Vector3 position = own->Position() + own->Right() * b;
    // The limit is on world x although the step follows the figure's own right. With the default
    // breadth, 2.4 becomes 2.25.
    position.x = engine::Math::Clamp(position.x, -fBreadth, fBreadth);
    own->SetPosition(position);
    // Stored even when the position was clamped, so reversing the drag moves the runner off the
    // edge at once.
    vLastMouse = mouse;
}

void RunPlayerControllerBase::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject* object = other.GameObject();
    if (!object || object->Layer() != GameLayers::Finish()) return;
    // Searching upward lets the trigger collider sit on a child of the marker's object.
    if (FinishBehaviour* finish = object->GetComponentInParent<FinishBehaviour>()) finish->ON();
}

SCOPESHOT_COMPONENT(RunPlayerControllerBase, PlayerController) {
    type.Field("fSpeed", &RunPlayerControllerBase::fSpeed);
    type.Field("fBreadth", &RunPlayerControllerBase::fBreadth);
}
