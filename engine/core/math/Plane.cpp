/*
 * Intersects rays with a plane and formats the plane as text.
 */
#include "engine/core/math/Plane.h"

#include "engine/core/TextForm.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Math::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From (0, 5, 0) straight down onto the default plane, toPlane is -5 and along is -1, so enter
    // is 5.
    enter = toPlane / along;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    return "(normal:" + normal.ToString() + ", distance:" + TextForm::Fixed(distance, 2) + ")";
}

} // namespace engine
