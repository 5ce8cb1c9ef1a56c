/*
 * Turns a pointer press into a grab of the nearest joint handle. Awake publishes this object as
 * the live controller and gathers the handles once; each Update then runs Push, which picks a
 * handle by screen distance and passes it the touch record.
 */
#include "gameplay/controllers/PlayerController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/input/TouchTable.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/JointBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

void PlayerController::Awake() {
    instance = this;
    // Read before the base call, which does the creation work that sets m_gameObject; read
    // afterwards, it could not tell the first run from a repeat.
    const bool first = !m_gameObject;
    PlayerControllerBase::Awake();
    if (!first) return;
    if (engine::GameObject* own = GameObject()) {
        m_jointHelpers.clear();
        for (JointHelperBehaviour* helper : own->GetComponentsInChildren<JointHelperBehaviour>(false))
            m_jointHelpers.emplace_back(helper);
    }
}

void PlayerController::Update() { Push(); }

void PlayerController::OnDestroy() {
    PlayerControllerBase::OnDestroy();
    // Another controller may have taken the slot in its own Awake, and the comparison keeps this
    // one from clearing it.
    if (instance.Raw() == this) instance = nullptr;
}

JointHelperBehaviour* PlayerController::GetNearestJoint(const engine::Vector2& screen) {
    const float radius = 50.0f * ScreenScale::DragScale();
    JointHelperBehaviour* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& entry : m_jointHelpers) {
        JointHelperBehaviour* helper = entry.Get();
        JointBehaviour* part = helper ? helper->m_target.Get() : nullptr;
        if (!part) continue;
        const float d = (Utility::WorldToScreen(part->GetPosition()) - screen).Magnitude();
        // Both comparisons are strict. At a drag scale of 2 the radius is 100 pixels, so a part
        // exactly 100 away is passed over, and an equal distance keeps the earlier handle.
        if (d < radius && (!nearest || d < nearestDistance)) {
            nearest = helper;
            nearestDistance = d;
        }
    }
    return nearest;
}

void PlayerController::Push() {
    StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || !stage->IsPlay() || !engine::input::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 mouse = engine::input::Input::MousePosition();
    if (JointHelperBehaviour* helper = GetNearestJoint({mouse.x, mouse.y})) helper->OnPush(TouchTable::Get(0));
}

SCOPESHOT_COMPONENT(PlayerController, PlayerControllerBase) {}
