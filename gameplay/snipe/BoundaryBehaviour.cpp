/*
 * Answers whether a screen point looks at the boundary collider, by casting the main camera's ray
 * against that one collider. `Awake` finds the collider once, and `SnipeController::ONDRAG` asks
 * `Is` before it turns the rig with the scope closed.
 */
#include "gameplay/snipe/BoundaryBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/RaycastHit.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraLocator.h"

void BoundaryBehaviour::Awake() {
    instance = this;
    TransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_collider = own->GetComponentInChildren<engine::physics::Collider>();
}

void BoundaryBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

bool BoundaryBehaviour::Is(const engine::Vector2& screenPoint) {
    CameraBehaviour* camera = CameraLocator::Main();
    engine::physics::Collider* collider = m_collider.Get();
    if (!camera || !camera->Camera() || !collider) {
        // The flag is shared by all boundaries, so the warning appears once per run although drags
        // ask again and again.
        static bool said = false;
        if (!said) {
            said = true;
            engine::Log::Warning("BoundaryBehaviour: no main camera or no collider; every drag is refused");
        }
        return false;
    }
    engine::physics::RaycastHit hit;
    // Other colliders in front of the boundary do not block this ray.
    return collider->Raycast(camera->GetRay(screenPoint.x, screenPoint.y), hit, camera->Distance());
}

SCOPESHOT_COMPONENT(BoundaryBehaviour, TransformBehaviour) {}
