#include "engine/core/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    const Vector3 lo = Min(), hi = Max();
    float enter = 0.0f; // the ray starts at its origin: nothing behind it counts
    float exit = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (d == 0.0f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = Math::Max(enter, t0);
        exit = Math::Min(exit, t1);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }

} // namespace engine
