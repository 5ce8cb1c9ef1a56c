/*
 * Drives a handle from the pointer while the touch that grabbed it is held. OnPush stores the
 * touch, Update moves the handle under the pointer and then runs a pull step, and OnRelease
 * forgets the touch. The stored touch marks the grab here, in place of the pull strength that the
 * base class checks.
 */
#include "gameplay/helpers/PlayableJointHelperBehaviourBase.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraLocator.h"
#include "framework/input/TouchTable.h"
#include "framework/util/Utility.h"

PlayableJointHelperBehaviourBase::~PlayableJointHelperBehaviourBase() = default;

void PlayableJointHelperBehaviourBase::Update() {
    JointHelperBehaviour::Update();
    engine::Transform* handle = Transform();
    if (!handle) return;
    if (IsPush() && engine::input::Input::GetMouseButton(0)) {
        const CameraBehaviour* camera = CameraLocator::Main();
        const engine::Vector3 here = handle->Position();
        // Using the handle's distance from the camera as depth makes the pointer map to a point
        // about as far away as the handle.
        const float depth = camera ? engine::Vector3::Distance(camera->GetRawCameraPosition(), here) : 0.0f;
        const engine::Vector3 mouse = engine::input::Input::MousePosition();
        engine::Vector3 point = Utility::ScreenToWorld({mouse.x, mouse.y, depth});
        point.y = std::max(point.y, 0.0f);
        // Keeping z limits the drag to the handle's own plane, so only x and y follow the pointer.
        point.z = here.z;
        handle->SetPosition(point);
        // The step comes after the move because the pull reads the handle's new position.
        OnMove(engine::Time::DeltaTime());
    } else if (m_touch && !IsPush()) {
        // Releasing clears m_touch, so this branch does not run again for the same grab.
        OnRelease();
    }
}

void PlayableJointHelperBehaviourBase::OnPush(tagTouch* touch) {
    if (!touch) return;
    JointHelperBehaviourBase::OnPush(touch);
    m_touch = touch;
}

void PlayableJointHelperBehaviourBase::OnRelease() {
    JointHelperBehaviourBase::OnRelease();
    m_touch = nullptr;
}

bool PlayableJointHelperBehaviourBase::IsPush() {
    return m_touch && engine::input::Input::GetMouseButton(m_touch->fingerId);
}

SCOPESHOT_COMPONENT(PlayableJointHelperBehaviourBase, JointHelperBehaviour) {}
