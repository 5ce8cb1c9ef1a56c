#pragma once
/// Ties clip curves to the transforms below an animated object and writes poses to them. A pose holds, per bound
/// transform, the local position, rotation and scale components that some clip animates (a mask says which);
/// components no clip animates are left as the transform has them. Blends are linear, rotations by normalised
/// lerp along the shorter arc. Missing components of a blend side use the transform's rest pose (its pose when
/// first bound).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
}

namespace engine::render {

class AnimationClip;

struct BonePose {
    enum Bits : std::uint8_t { PosX = 1, PosY = 2, PosZ = 4, Rotation = 8, ScaleX = 16, ScaleY = 32, ScaleZ = 64 };
    Vector3 position;
    Vector3 euler;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    std::uint8_t mask = 0;
};

class PoseBinder {
public:
    using Pose = std::vector<BonePose>;

    /// Paths are read from `root` (which may change: the bindings then start again).
    void SetRoot(engine::Transform* root);
    /// The object paths start from, or nullptr.
    engine::Transform* Root() const;
    /// Bound transforms so far.
    std::size_t BoneCount() const { return m_bones.size(); }

    /// The pose of `clip` at `time` (seconds, already wrapped or clamped by the caller).
    void Sample(const AnimationClip& clip, float time, Pose& out);
    /// Linear blend: weight 0 gives `a`, 1 gives `b`.
    void Blend(const Pose& a, const Pose& b, float weight, Pose& out) const;
    /// Moves `base` towards `layer` by `weight` in the components the layer animates.
    void Override(Pose& base, const Pose& layer, float weight) const;
    /// Writes the animated components of `pose` to the transforms.
    void Apply(const Pose& pose);
    /// Forgets every binding (rest poses are taken again).
    void Clear();

private:
    struct Bone {
        std::string path;
        Ref<engine::Transform> transform;
        bool hasRest = false;
        BonePose rest;
    };
    int Bind(std::string_view path);
    engine::Transform* Resolve(Bone& bone);
    const BonePose& Rest(std::size_t index) const;

    Ref<engine::Transform> m_root;
    std::vector<Bone> m_bones;
};

} // namespace engine::render
