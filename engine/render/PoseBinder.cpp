/*
 * Samples animation clips into poses, mixes poses and writes the result to transforms. The usual
 * path is Sample, then Blend or Override, then Apply. The bone list ties them together: a bone's
 * index in m_bones is also its index in a pose, so poses made before SetRoot changes the root, or
 * before Clear, must not be used afterwards. Each pose entry's mask tells which components are
 * animated, and rest poses fill the gaps when two poses are mixed.
 */
#include "engine/render/PoseBinder.h"

#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/render/AnimationClip.h"

namespace engine::render {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

void SetAxis(Vector3& v, int axis, float value) {
    if (axis == 0) v.x = value;
    else if (axis == 1) v.y = value;
    else v.z = value;
}
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
} // namespace

void PoseBinder::SetRoot(engine::Transform* root) {
    // Setting the same root again keeps the bindings and, with them, the rest poses already taken.
    if (m_root.Get() == root) return;
    m_root = root;
    m_bones.clear();
}

void PoseBinder::Clear() { m_bones.clear(); }

engine::Transform* PoseBinder::Root() const { return m_root.Get(); }

// Returns the remembered transform, or looks the path up again from the root when there is none,
// so an object that appears later is still found. The result is nullptr without a root or a match.
// An empty path means the root itself.
engine::Transform* PoseBinder::Resolve(Bone& bone) {
    if (engine::Transform* t = bone.transform.Get()) return t;
    engine::Transform* root = m_root.Get();
    if (!root) return nullptr;
    engine::Transform* t = bone.path.empty() ? root : root->Find(bone.path);
    bone.transform = t;
    // Taken once, at the first successful lookup and so before Apply writes to the transform. A
    // later lookup must not replace it, as it could then record an animated pose.
    if (t && !bone.hasRest) {
        bone.hasRest = true;
        bone.rest.position = t->LocalPosition();
        bone.rest.rotation = t->LocalRotation();
        bone.rest.euler = t->LocalEulerAngles();
        bone.rest.scale = t->LocalScale();
    }
    return t;
}

int PoseBinder::Bind(std::string_view path) {
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].path == path) return static_cast<int>(i);
    // The bone is added even when its transform is not found yet, which keeps its index fixed for
    // poses.
    m_bones.push_back(Bone{std::string(path), {}, false, {}});
    Resolve(m_bones.back());
    return static_cast<int>(m_bones.size()) - 1;
}

const BonePose& PoseBinder::Rest(std::size_t index) const {
    static const BonePose identity;
    return index < m_bones.size() && m_bones[index].hasRest ? m_bones[index].rest : identity;
}

void PoseBinder::Sample(const AnimationClip& clip, float time, Pose& out) {
    // Binds all paths first, so that `out` has its final size before it is indexed; the Bind calls
    // below then only find existing bones.
    for (const ClipCurve& c : clip.Curves()) Bind(c.path);
    out.assign(m_bones.size(), BonePose{});
    for (const ClipCurve& c : clip.Curves()) {
        const auto index = static_cast<std::size_t>(Bind(c.path));
        Resolve(m_bones[index]);
        BonePose& p = out[index];
        // The bone's first curve starts it from the rest pose, so angles without a curve keep
        // their rest value: a lone Y curve at 90 over a rest of (10, 0, 0) gives (10, 90, 0).
        if (p.mask == 0) {
            const BonePose& rest = Rest(index);
            p = rest;
            p.mask = 0;
        }
        const float v = c.curve.Evaluate(time);
        // Relies on the order of the property values: 0 to 2 position, 3 to 5 angles, from 6
        // scale. Property 7 is axis 1, and ScaleX shifted by 1 is ScaleY.
        const int property = static_cast<int>(c.property);
        if (property <= 2) {
            SetAxis(p.position, property, v);
            p.mask |= static_cast<std::uint8_t>(BonePose::PosX << property);
        } else if (property <= 5) {
            SetAxis(p.euler, property - 3, v);
            p.mask |= BonePose::Rotation;
        } else {
            SetAxis(p.scale, property - 6, v);
            p.mask |= static_cast<std::uint8_t>(BonePose::ScaleX << (property - 6));
        }
    }
    // Waits until all curves are read, because the quaternion needs the three angles together.
    for (BonePose& p : out)
        if (p.mask & BonePose::Rotation) p.rotation = Quaternion::Euler(p.euler);
}

void PoseBinder::Blend(const Pose& a, const Pose& b, float weight, Pose& out) const {
    const std::size_t n = std::max(a.size(), b.size());
    // Built apart from the inputs, so `out` may be the same pose as `a` or `b`.
    Pose result(n);
    static const BonePose none;
    for (std::size_t i = 0; i < n; ++i) {
        const BonePose& pa = i < a.size() ? a[i] : none;
        const BonePose& pb = i < b.size() ? b[i] : none;
        BonePose& r = result[i];
        r.mask = pa.mask | pb.mask;
        if (!r.mask) continue;
        const BonePose& rest = Rest(i);
        for (int axis = 0; axis < 3; ++axis) {
            const auto pos = static_cast<std::uint8_t>(BonePose::PosX << axis);
            const auto scl = static_cast<std::uint8_t>(BonePose::ScaleX << axis);
            // A side that lacks the component counts as being at rest: with a rest of 2 on side
            // `a`, 6 on side `b` and weight 0.25, the result is 3.
            SetAxis(r.position, axis, Lerp(Axis((pa.mask & pos) ? pa.position : rest.position, axis),
                                           Axis((pb.mask & pos) ? pb.position : rest.position, axis), weight));
            SetAxis(r.scale, axis, Lerp(Axis((pa.mask & scl) ? pa.scale : rest.scale, axis),
                                        Axis((pb.mask & scl) ? pb.scale : rest.scale, axis), weight));
        }
        r.rotation = Quaternion::Lerp((pa.mask & BonePose::Rotation) ? pa.rotation : rest.rotation,
                                      (pb.mask & BonePose::Rotation) ? pb.rotation : rest.rotation, weight);
    }
    out = std::move(result);
}

void PoseBinder::Override(Pose& base, const Pose& layer, float weight) const {
    // The layer may know bones bound after `base` was sampled; the added entries have an empty
    // mask and so start from rest.
    if (base.size() < layer.size()) base.resize(layer.size());
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const BonePose& l = layer[i];
        if (!l.mask) continue;
        BonePose& b = base[i];
        const BonePose& rest = Rest(i);
        for (int axis = 0; axis < 3; ++axis) {
            const auto pos = static_cast<std::uint8_t>(BonePose::PosX << axis);
            const auto scl = static_cast<std::uint8_t>(BonePose::ScaleX << axis);
            if (l.mask & pos)
                SetAxis(b.position, axis, Lerp(Axis((b.mask & pos) ? b.position : rest.position, axis),
                                               Axis(l.position, axis), weight));
            if (l.mask & scl)
                SetAxis(b.scale, axis,
                        Lerp(Axis((b.mask & scl) ? b.scale : rest.scale, axis), Axis(l.scale, axis), weight));
        }
        if (l.mask & BonePose::Rotation)
            b.rotation = Quaternion::Lerp((b.mask & BonePose::Rotation) ? b.rotation : rest.rotation, l.rotation, weight);
        // The layer's bits are added even at weight 0; a component that `base` lacked then holds
        // its rest value, and Apply writes it.
        b.mask |= l.mask;
    }
}

void PoseBinder::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < pose.size() && i < m_bones.size(); ++i) {
        const BonePose& p = pose[i];
        if (!p.mask) continue;
        engine::Transform* t = Resolve(m_bones[i]);
        if (!t) continue;
        constexpr std::uint8_t positionBits = BonePose::PosX | BonePose::PosY | BonePose::PosZ;
        constexpr std::uint8_t scaleBits = BonePose::ScaleX | BonePose::ScaleY | BonePose::ScaleZ;
        if (p.mask & positionBits) {
            // Starts from the current value, because the setter takes all three axes and those
            // without a mask bit must stay as they are.
            Vector3 v = t->LocalPosition();
            for (int axis = 0; axis < 3; ++axis)
                if (p.mask & (BonePose::PosX << axis)) SetAxis(v, axis, Axis(p.position, axis));
            t->SetLocalPosition(v);
        }
        if (p.mask & BonePose::Rotation) t->SetLocalRotation(p.rotation);
        if (p.mask & scaleBits) {
            Vector3 v = t->LocalScale();
            for (int axis = 0; axis < 3; ++axis)
                if (p.mask & (BonePose::ScaleX << axis)) SetAxis(v, axis, Axis(p.scale, axis));
            t->SetLocalScale(v);
        }
    }
}

} // namespace engine::render
