#pragma once
/// Base of every component. A component lives on one `GameObject`; the engine calls its hooks as the lifecycle rules
/// say: `Awake` once (inside `Instantiate`, `AddComponent` or a scene load when the object is active in the hierarchy,
/// else at its first activation), then `OnEnable`; `Start` once before its first step; `FixedUpdate`, `Update`,
/// `LateUpdate` while enabled, active in the hierarchy and started; `OnDisable` on every change of enabled-and-active;
/// `OnDestroy` in the destruction pass (only if `Awake` ran). Hooks are public virtuals; only the most-derived
/// override runs.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class ComponentType;

class RoutineHandle;
class Routine;
namespace physics { class Collider; class Collision; }

class Component : public Object {
public:
    Component();
    ~Component() override;

    // --- lifecycle hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Post-render pass: enabled, active, created components; `Start` not needed.
    virtual void OnInterfacePass() {}
    // contact hooks (physics)
    virtual void OnCollisionEnter(const physics::Collision&) {}
    virtual void OnCollisionStay(const physics::Collision&) {}
    virtual void OnCollisionExit(const physics::Collision&) {}
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerStay(physics::Collider&) {}
    virtual void OnTriggerExit(physics::Collider&) {}

    // --- queries ---
    /// The owner; nullptr once this component is gone (a pinned component outliving its object stays callable).
    engine::GameObject* GameObject() const { return IsGone() ? nullptr : m_gameObject; }
    engine::Transform* Transform() const;
    /// False for transforms and bodies, which have no enabled flag.
    virtual bool HasEnabledFlag() const { return true; }
    bool Enabled() const { return m_enabled; }
    /// An equal value does nothing; otherwise OnEnable/OnDisable follow when the effective state changes.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// The registry entry of the most-derived registered type.
    const ComponentType& Type() const;
    std::string TypeName() const override;
    template <class T>
    bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }

    template <class T>
    T* GetComponent() const;
    std::string Tag() const;
    bool CompareTag(std::string_view tag) const;

    // --- timed routines ---
    /// Starts `routine` owned by this component; its first segment runs inside the call up to its first wait.
    /// Refused (logged, empty handle, body never runs) when the object is inactive or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // --- engine state (engine use only) ---
    struct LifeState {
        bool awoken = false;
        bool started = false;
        bool enabledEffective = false;  // OnEnable delivered and not yet balanced by OnDisable
        bool destroyMarked = false;
        bool destroyed = false;          // OnDestroy delivered (or skipped)
        bool inStartQueue = false;
        std::uint64_t creationOrder = 0; // order its creation step ran
    };
    LifeState& Life() { return m_life; }
    const LifeState& Life() const { return m_life; }
    void AttachTo(engine::GameObject* owner) { m_gameObject = owner; }
    void SetEnabledRaw(bool enabled) { m_enabled = enabled; }
    void SetCachedType(const ComponentType* type) { m_type = type; }

private:
    engine::GameObject* m_gameObject = nullptr;
    mutable const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    LifeState m_life;
};

} // namespace engine

// Callers of StartRoutine need the routine types.
#include "engine/core/Routine.h"
