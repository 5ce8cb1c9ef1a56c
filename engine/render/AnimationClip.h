#pragma once
/// Key-framed local poses: curves of local position, Euler rotation and scale components of the transforms below
/// the animated object, by path ("" = the object itself, "Hips/Spine" = a descendant). Loaded from
/// `content/<path>.json`:
///     {"name": "Walk", "length": 1.0, "loop": true, "curves": [
///        {"path": "Hips", "property": "localPosition.y", "keys": [[0, 0], [0.5, 0.1], [1, 0]]},
///        {"path": "", "property": "localEulerAngles.y", "keys": [[0, 0, 0, 90], [1, 90, 90, 0]]}]}
/// Properties: localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z. Keys [time, value] are joined by
/// straight lines; keys [time, value, in, out] carry their own tangents. `length` defaults to the last key's time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"

namespace engine::render {

enum class ClipProperty { PositionX, PositionY, PositionZ, EulerX, EulerY, EulerZ, ScaleX, ScaleY, ScaleZ };

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    Curve curve;
};

class AnimationClip : public Object {
public:
    std::string TypeName() const override { return "AnimationClip"; }

    /// The clip of `content/<path>.json`, or nullptr.
    static std::shared_ptr<AnimationClip> LoadFile(std::string_view path);
    /// Reads a clip description; nullptr with `error`.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& description, std::string_view defaultName,
                                                   std::string& error);
    /// The property of a content name ("localPosition.x"); false for an unknown one.
    static bool PropertyFromName(std::string_view name, ClipProperty& out);

    /// Seconds; at least 0.
    /// Seconds; at least 0.
    float Length() const { return m_length; }
    /// Negative lengths become 0.
    void SetLength(float seconds) { m_length = seconds > 0 ? seconds : 0; }
    /// Wraps past its end (players and controller states follow it unless told).
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// Every curve in the order added.
    const std::vector<ClipCurve>& Curves() const { return m_curves; }
    /// Adds a curve; the length grows to its last key.
    void AddCurve(std::string_view path, ClipProperty property, const Curve& curve);

private:
    float m_length = 0;
    bool m_loop = false;
    std::vector<ClipCurve> m_curves;
};

} // namespace engine::render
