#include "studio/probes/Raycaster.h"

#include <algorithm>
#include <span>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Ray.h"
#include "engine/physics/Physics.h"

namespace Ardentix::Standard {

void Raycaster::Awake() { results.assign(static_cast<std::size_t>(std::max(0, resultSize)), {}); }

void Raycaster::Update() { Cast(); }

bool Raycaster::Cast() {
    // The records follow a `resultSize` changed after creation, so that a code-built probe needs no re-creation.
    const auto wanted = static_cast<std::size_t>(std::max(0, resultSize));
    if (results.size() != wanted) results.resize(wanted);
    for (auto& hit : results) hit.Clear();
    const engine::Transform* own = Transform();
    if (!own || results.empty()) return false;
    const engine::Ray ray(own->Position(), own->TransformVector(direction));
    return engine::physics::Physics::RaycastNonAlloc(ray, std::span(results), length, mask) > 0;
}

engine::Vector3 Raycaster::GetNormal() const {
    // A hit exactly at the world origin reads as no hit: deliberate, the zero point marks an unused record.
    for (const auto& hit : results)
        if (hit.Point().Magnitude() >= 0.00001f) return hit.Normal();
    return engine::Vector3::Up();
}

SCOPESHOT_COMPONENT(Raycaster, engine::Component) {
    type.Field("direction", &Raycaster::direction);
    type.Field("length", &Raycaster::length);
    type.Field("resultSize", &Raycaster::resultSize);
    type.Field("mask", &Raycaster::mask);
}

} // namespace Ardentix::Standard
