/*
 * Poses a three-level camera rig each frame from a handful of plain values. Setters, presets and
 * the value routine write height, length, angles and offset; the chase routine writes
 * `offsetFromTarget` and the shake routine `shakeValue`. None of them moves a transform:
 * `LateUpdate` reads the values and does that, while `Init` alone places the unit directly. Each
 * kind of animation has its own routine handle, so a value change, a chase and a shake can
 * overlap, but a new one replaces a running one of its kind. `Awake` must come first, since it
 * finds the pivot and camera and builds the name index.
 */
#include "studio/probes/ChasingCameraUnit.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "studio/extensions/MonoBehaviourExtensions.h"

namespace Ardentix::Standard {

namespace {

// Does not limit `w`; the callers pass the result of `Weight`, which stays within 0..1.
engine::Vector3 Blend(const engine::Vector3& from, const engine::Vector3& to, float w) {
    return from + (to - from) * w;
}

} // namespace

void ChasingCameraUnit::Awake() {
    engine::Transform* own = Transform();
    if (own && own->ChildCount() > 0) {
        m_pivot = own->GetChild(0);
        if (m_pivot->ChildCount() > 0) m_camera = m_pivot->GetChild(0);
    }
    if (!m_pivot || !m_camera)
        engine::Log::Warning("ChasingCameraUnit: " + (GameObject() ? GameObject()->Name() : std::string()) +
                             " has no pivot with a camera below it; only the unit itself moves");

    m_valueIndex.clear();
    // Positions are stored as 16-bit numbers, so the loop stops after index 65535 rather than
    // letting a larger one wrap round to a wrong preset.
    for (std::size_t i = 0; i < valueInfos.size() && i <= UINT16_MAX; ++i) {
        // A later preset of a name already taken stays reachable by index only.
        if (!m_valueIndex.emplace(valueInfos[i].Name, static_cast<std::uint16_t>(i)).second)
            engine::Log::Warning("ChasingCameraUnit: duplicate preset name ignored. (" + valueInfos[i].Name + ")");
    }
    // Passing the unit's own position leaves it where the scene put it. Preset 0 then overwrites
    // the scene's height, length, angles and offset; with no presets, those values stay and a
    // warning is logged.
    if (own) Init(own->Position());
}

void ChasingCameraUnit::Init(const engine::Vector3& position) {
    if (engine::Transform* own = Transform()) own->SetPosition(position);
    offsetFromTarget = engine::Vector3::Zero();
    ChangeValue(0);
}

void ChasingCameraUnit::LateUpdate() {
    engine::Transform* pivot = m_pivot.Get();
    engine::Transform* camera = m_camera.Get();
    if (pivot) {
        pivot->SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
        pivot->SetLocalRotation(engine::Quaternion::Euler(angles));
    }
    // The camera is a child of the pivot, so this is in the pivot's turned space: the length pulls
    // back along the pivot's own z axis. With length 10, offset (1, 0, 0) and no shake the local
    // position is (1, 0, -10).
    if (camera) camera->SetLocalPosition(offset + engine::Vector3(0.0f, 0.0f, -length) + shakeValue);
    // The flag keeps this to one warning instead of one per frame. Following the target below does
    // not depend on the rig and carries on.
    if ((!pivot || !camera) && !m_reportedMissingRig) {
        m_reportedMissingRig = true;
        engine::Log::Warning("ChasingCameraUnit: pivot or camera is missing; the rig is not posed");
    }
    if (engine::Transform* followed = target.Get()) ChangePosition(followed->Position() + offsetFromTarget);
}

bool ChasingCameraUnit::Chases(Ardentix::Standard::ChaseAxis axis) const {
    // Tests one bit of the combined flags: with 5 (X and Z), 5 & 2 is 0, so Y is not chased, while
    // 5 & 4 is 4, so Z is.
    return (static_cast<int>(chaseAxis) & static_cast<int>(axis)) != 0;
}

void ChasingCameraUnit::ChangePosition(const engine::Vector3& position) {
    engine::Transform* own = Transform();
    if (!own) return;
    engine::Vector3 place = own->Position();
    if (Chases(Ardentix::Standard::ChaseAxis::X)) place.x = position.x;
    if (Chases(Ardentix::Standard::ChaseAxis::Y)) place.y = position.y;
    if (Chases(Ardentix::Standard::ChaseAxis::Z)) place.z = position.z;
    own->SetPosition(place);
}

void ChasingCameraUnit::ChangeValue(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= valueInfos.size()) {
        engine::Log::Warning("ChasingCameraUnit: index was out of range. (" + std::to_string(index) + ")");
        return;
    }
    ChangeValue(valueInfos[static_cast<std::size_t>(index)]);
}

void ChasingCameraUnit::ChangeValue(const std::string& name) {
    const auto it = m_valueIndex.find(name);
    if (it == m_valueIndex.end()) {
        engine::Log::Warning("ChasingCameraUnit: key was not found. (" + name + ")");
        return;
    }
    ChangeValue(static_cast<int>(it->second));
}

void ChasingCameraUnit::ChangeValue(const ChasingCameraUnitValueInfo& info) {
    // Copied first: `info` may be one of the presets, and stopping the routine must not matter to it.
    const ChasingCameraUnitValueInfo preset = info;
    // A change still running would overwrite the four values again on its next step.
    MonoBehaviourExtensions::SafeStopCoroutine(this, changeValueRoutine);
    height = preset.Height;
    length = preset.Length;
    angles = preset.Angles;
    offset = preset.Offset;
}

const ChasingCameraUnitValueInfo* ChasingCameraUnit::GetValueInfo(const std::string& name) const {
    const auto it = m_valueIndex.find(name);
    // `valueInfos` is public and may have shrunk since `Awake` built the index, so the stored
    // position is checked again. The returned pointer lasts only as long as the vector is not
    // reallocated or the element removed.
    if (it == m_valueIndex.end() || it->second >= valueInfos.size()) {
        engine::Log::Warning("GetValueInfo: key was not found. (" + name + ")");
        return nullptr;
    }
    return &valueInfos[it->second];
}

void ChasingCameraUnit::ChangeValueWithAnim(int index, float time, const engine::Curve& curve) {
    if (index < 0 || static_cast<std::size_t>(index) >= valueInfos.size()) {
        engine::Log::Warning("ChasingCameraUnit: index was out of range. (" + std::to_string(index) + ")");
        return;
    }
    StartValueChange(valueInfos[static_cast<std::size_t>(index)], time, curve);
}

void ChasingCameraUnit::ChangeValueWithAnim(const std::string& name, float time, const engine::Curve& curve) {
    const auto it = m_valueIndex.find(name);
    if (it == m_valueIndex.end()) {
        engine::Log::Warning("ChasingCameraUnit: key was not found. (" + name + ")");
        return;
    }
    ChangeValueWithAnim(static_cast<int>(it->second), time, curve);
}

void ChasingCameraUnit::ChangeValueWithAnim(const ChasingCameraUnitValueInfo& info, float time,
                                            const engine::Curve& curve) {
    StartValueChange(info, time, curve);
}

void ChasingCameraUnit::StartValueChange(const ChasingCameraUnitValueInfo& info, float time,
                                         const engine::Curve& curve) {
    MonoBehaviourExtensions::SafeStartCoroutine(this, changeValueRoutine, ChangeValueRoutine(info, time, curve));
}

void ChasingCameraUnit::ChaseTargetWithAnim(engine::Transform* newTarget, float time, const engine::Curve& curve) {
    MonoBehaviourExtensions::SafeStartCoroutine(this, chaseTargetRoutine,
                                                ChaseTargetRoutine(engine::Ref<engine::Transform>(newTarget), time,
                                                                   curve));
}

void ChasingCameraUnit::StartShake(float maxTime, float radius, bool useRealtime) {
    MonoBehaviourExtensions::SafeStartCoroutine(this, shakeRoutine, ShakeRoutine(maxTime, radius, useRealtime));
}

float ChasingCameraUnit::Weight(const engine::Curve& curve, float t, float duration) {
    // A duration of 0 counts as finished, which also avoids the division. Without a curve, `t` 0.5
    // of 2 gives 0.25; a curve value of 1.2 is cut to 1, so a curve cannot overshoot the goal.
    const float progress = duration > 0.0f ? t / duration : 1.0f;
    const float w = curve.IsEmpty() ? progress : curve.Evaluate(progress);
    return std::clamp(w, 0.0f, 1.0f);
}

// The preset and the curve are taken by value because the routine outlives the call that started
// it; a reference to a temporary or to an element of `valueInfos` could dangle after the first
// wait.
engine::Routine ChasingCameraUnit::ChangeValueRoutine(ChasingCameraUnitValueInfo info, float time,
                                                      engine::Curve curve) {
    // Starting from the current values rather than from a preset lets a change that replaces a
    // half-finished one continue without a jump.
    const float startHeight = height;
    const float startLength = length;
    const engine::Vector3 startOffset = offset;
    const engine::Vector3 startAngles = angles;
    if (time == 0.0f) time = animTime;
    if (curve.IsEmpty()) curve = animCurve;
    for (float t = 0.0f; t < time; t += engine::Time::DeltaTime()) {
        const float w = Weight(curve, t, time);
        height = startHeight + (info.Height - startHeight) * w;
        length = startLength + (info.Length - startLength) * w;
        // Per component, without wrapping: deliberate, a preset of 350 degrees from 10 turns the long way.
        angles = Blend(startAngles, info.Angles, w);
        offset = Blend(startOffset, info.Offset, w);
        co_await engine::Wait::NextFrame();
    }
    // The loop ends before weight 1 is sure to be reached: with `time` 1 and frames of 0.3 the
    // last `t` is 0.9. A negative `time`, or 0 with `animTime` 0 as well, skips the loop and lands
    // here at once.
    height = info.Height;
    length = info.Length;
    angles = info.Angles;
    offset = info.Offset;
}

engine::Routine ChasingCameraUnit::ChaseTargetRoutine(engine::Ref<engine::Transform> newTarget, float time,
                                                      engine::Curve curve) {
    // Set before the check, so a null target also ends the following of the previous one.
    target = newTarget;
    engine::Transform* own = Transform();
    if (!newTarget || !own) {
        engine::Log::Warning("ChasingCameraUnit: no target to chase");
        offsetFromTarget = engine::Vector3::Zero();
        co_return;
    }
    const engine::Vector3 start = own->Position();
    if (time == 0.0f) time = animTime;
    if (curve.IsEmpty()) curve = animCurve;
    for (float t = 0.0f; t < time; t += engine::Time::DeltaTime()) {
        engine::Transform* followed = newTarget.Get();
        if (!followed) break;
        const engine::Vector3 there = followed->Position();
        // `LateUpdate` adds the target's position back, which leaves the unit at the blended
        // point. From x 0 to a target at x 10 with weight 0.25 the offset is 2.5 - 10 = -7.5, and
        // 10 - 7.5 puts the unit at 2.5. It is worked out anew each frame because the target may
        // move.
        offsetFromTarget = Blend(start, there, Weight(curve, t, time)) - there;
        co_await engine::Wait::NextFrame();
    }
    offsetFromTarget = engine::Vector3::Zero();
}

engine::Routine ChasingCameraUnit::ShakeRoutine(float maxTime, float radius, bool useRealtime) {
    for (float t = 0.0f; t < maxTime;
         t += useRealtime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime()) {
        // The loop condition guarantees `maxTime` is above 0 here, so the division is defined. The
        // radius shrinks linearly: radius 2 at 1 of 4 seconds gives 1.5.
        const float r = radius * (1.0f - std::min(1.0f, std::max(0.0f, t / maxTime)));
        shakeValue = engine::Random::InsideUnitSphere() * r;
        co_await engine::Wait::NextFrame();
    }
    // `LateUpdate` adds this value every frame, so the last random displacement would otherwise
    // stay on the camera.
    shakeValue = engine::Vector3::Zero();
}

SCOPESHOT_RECORD(ChasingCameraUnitValueInfo) {
    type.Field("Name", &ChasingCameraUnitValueInfo::Name);
    type.Field("Height", &ChasingCameraUnitValueInfo::Height);
    type.Field("Length", &ChasingCameraUnitValueInfo::Length);
    type.Field("Angles", &ChasingCameraUnitValueInfo::Angles);
    type.Field("Offset", &ChasingCameraUnitValueInfo::Offset);
}

// Registers the values set in the scene; the offset from the target, the shake and the routine
// handles are running state and are left out.
SCOPESHOT_COMPONENT(ChasingCameraUnit, engine::Component) {
    type.Field("height", &ChasingCameraUnit::height);
    type.Field("length", &ChasingCameraUnit::length);
    type.Field("angles", &ChasingCameraUnit::angles);
    type.Field("offset", &ChasingCameraUnit::offset);
    type.Field("animTime", &ChasingCameraUnit::animTime);
    type.Field("animCurve", &ChasingCameraUnit::animCurve);
    type.Field("target", &ChasingCameraUnit::target);
    type.Field("chaseAxis", &ChasingCameraUnit::chaseAxis);
    type.Field("valueInfos", &ChasingCameraUnit::valueInfos);
}

} // namespace Ardentix::Standard
