#pragma once
/// A camera rig that follows a target on chosen axes. The rig is the unit's own object, its first child (the pivot,
/// lifted by the height and turned by the angles) and the pivot's first child (the camera, pulled back by the length).
/// Named presets of height, length, angles and offset apply at once or along a curve; the unit can glide onto a new
/// target and shake its camera.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldInfoImpl.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector3.h"

namespace Ardentix::Standard {

/// One preset of the rig.
struct ChasingCameraUnitValueInfo {
    std::string Name;
    float Height = 2.0f;
    float Length = 10.0f;
    engine::Vector3 Angles{15.0f, -40.0f, 0.0f};
    engine::Vector3 Offset{0.0f, 0.0f, 0.0f};
};

/// The world axes the unit follows its target on (bit flags; content may give the number, 7 = all three).
enum class ChaseAxis : int { X = 1, Y = 2, Z = 4 };

class ChasingCameraUnit : public engine::Component {
public:
    // --- set in the scene ---
    float height = 2.0f;
    float length = 10.0f;
    engine::Vector3 angles{15.0f, -40.0f, 0.0f};
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    /// Seconds of a value change or chase whose call gives 0.
    float animTime = 1.0f;
    /// Progress curve of a value change or chase whose call gives none; none means linear progress.
    engine::Curve animCurve;
    engine::Ref<engine::Transform> target;
    Ardentix::Standard::ChaseAxis chaseAxis = static_cast<Ardentix::Standard::ChaseAxis>(7);
    std::vector<ChasingCameraUnitValueInfo> valueInfos{ChasingCameraUnitValueInfo{"Start"}};

    /// Finds the pivot and the camera, indexes the presets by name, then `Init` at the unit's own position.
    void Awake() override;
    /// Poses the pivot and the camera from the current values and follows the target.
    void LateUpdate() override;

    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    float Length() const { return length; }
    void SetLength(float value) { length = value; }
    engine::Vector3 Angles() const { return angles; }
    void SetAngles(const engine::Vector3& value) { angles = value; }
    engine::Vector3 Offset() const { return offset; }
    void SetOffset(const engine::Vector3& value) { offset = value; }
    /// The followed transform, or nullptr.
    engine::Transform* Target() const { return target.Get(); }
    void SetTarget(engine::Transform* value) { target = value; }
    Ardentix::Standard::ChaseAxis ChaseAxis() const { return chaseAxis; }
    void SetChaseAxis(Ardentix::Standard::ChaseAxis value) { chaseAxis = value; }

    /// Places the unit at `position`, clears the offset from the target and applies preset 0.
    void Init(const engine::Vector3& position);
    /// Moves the unit to `position` on the chased axes; the other coordinates stay.
    void ChangePosition(const engine::Vector3& position);

    /// Applies preset `index`; out of range: one log line, nothing changes.
    void ChangeValue(int index);
    /// Applies the preset of that name; unknown: one log line, nothing changes.
    void ChangeValue(const std::string& name);
    /// Stops a running value change and takes height, length, angles and offset from `info`.
    void ChangeValue(const ChasingCameraUnitValueInfo& info);
    /// The preset of that name, or nullptr (logged).
    const ChasingCameraUnitValueInfo* GetValueInfo(const std::string& name) const;

    /// Glides to preset `index` over `time` seconds (0: `animTime`) along `curve` (none: `animCurve`, else linear);
    /// replaces a running value change. A bad index is logged and starts nothing.
    void ChangeValueWithAnim(int index, float time = 0.0f, const engine::Curve& curve = {});
    /// As above, by preset name.
    void ChangeValueWithAnim(const std::string& name, float time = 0.0f, const engine::Curve& curve = {});
    /// As above, to a preset record.
    void ChangeValueWithAnim(const ChasingCameraUnitValueInfo& info, float time = 0.0f,
                             const engine::Curve& curve = {});
    /// Follows `newTarget` at once, gliding from the unit's position onto it over `time` (defaults as above);
    /// replaces a running chase. Without a target: logged, the target is cleared and nothing glides.
    void ChaseTargetWithAnim(engine::Transform* newTarget, float time = 0.0f, const engine::Curve& curve = {});
    /// Shakes the camera within a radius shrinking to 0 over `maxTime` (real time when `useRealtime`); replaces a
    /// running shake.
    void StartShake(float maxTime, float radius, bool useRealtime);

    /// The pivot (first child), or nullptr.
    engine::Transform* Pivot() const { return m_pivot.Get(); }
    /// The camera transform (the pivot's first child), or nullptr.
    engine::Transform* CameraTransform() const { return m_camera.Get(); }
    /// Where the unit stands relative to its target while it glides onto it; zero otherwise.
    engine::Vector3 OffsetFromTarget() const { return offsetFromTarget; }
    /// The camera's current shake displacement.
    engine::Vector3 ShakeValue() const { return shakeValue; }

    /// The animated value change (started by `ChangeValueWithAnim`); ends exactly on the preset.
    engine::Routine ChangeValueRoutine(ChasingCameraUnitValueInfo info, float time, engine::Curve curve);
    /// The glide onto a new target (started by `ChaseTargetWithAnim`); ends with no offset from the target.
    engine::Routine ChaseTargetRoutine(engine::Ref<engine::Transform> newTarget, float time, engine::Curve curve);
    /// The shake (started by `StartShake`); ends with no shake.
    engine::Routine ShakeRoutine(float maxTime, float radius, bool useRealtime);

private:
    bool Chases(Ardentix::Standard::ChaseAxis axis) const;
    /// The weight at `t` of `duration`, clamped to 0..1: the curve's value, or linear without a curve.
    static float Weight(const engine::Curve& curve, float t, float duration);
    void StartValueChange(const ChasingCameraUnitValueInfo& info, float time, const engine::Curve& curve);

    std::unordered_map<std::string, std::uint16_t> m_valueIndex;
    engine::Vector3 offsetFromTarget;
    engine::Vector3 shakeValue;
    engine::Ref<engine::Transform> m_pivot;
    engine::Ref<engine::Transform> m_camera;
    bool m_reportedMissingRig = false;
    engine::RoutineHandle changeValueRoutine;
    engine::RoutineHandle chaseTargetRoutine;
    engine::RoutineHandle shakeRoutine;
};

} // namespace Ardentix::Standard

SCOPESHOT_RECORD_TYPE(Ardentix::Standard::ChasingCameraUnitValueInfo)

template <>
struct engine::EnumNames<Ardentix::Standard::ChaseAxis> {
    static const std::vector<std::pair<const char*, Ardentix::Standard::ChaseAxis>>& Table() {
        using A = Ardentix::Standard::ChaseAxis;
        static const std::vector<std::pair<const char*, A>> names{
            {"X", A::X}, {"Y", A::Y}, {"Z", A::Z}, {"XZ", static_cast<A>(5)}, {"XYZ", static_cast<A>(7)}};
        return names;
    }
};
