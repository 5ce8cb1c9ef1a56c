#pragma once
/// A null-safe wrapper over the navigation agent of its own object. At its first frame it detaches its object to the
/// top of the scene (remembering the parent), and each time it is enabled it jumps to that parent's position; it is
/// enabled while it walks to a destination and disables itself on arrival (the agent itself stays enabled), calling
/// `OnArrive`. Deliberate: an agent already at its destination arrives on its first frame.

#include "engine/core/Action.h"
#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/NavigationAgent.h"
#include "framework/shell/TransformBehaviour.h"

class AgentBehaviour : public TransformBehaviour {
public:
    /// The parent the object had before it detached.
    engine::Ref<engine::Transform> m_parent;
    /// The navigation agent of the own object; none when there is none.
    engine::Ref<engine::render::NavigationAgent> m_agent;
    /// Called on arrival; none by default.
    engine::Action<> OnArrive;

    /// The creation step: the base's, then the agent of the own object.
    void Awake() override;
    /// Remembers the parent, then moves the object to the top of the scene, keeping its world pose.
    void Start() override;
    /// With a remembered parent: moves the object to the parent's world position.
    void OnEnable() override;
    /// Within 0.01 of the agent's destination: `OnArrive`, then disables itself.
    void Update() override;

    /// `m_agent`.
    engine::render::NavigationAgent* Agent();
    /// The agent is enabled; false without one.
    bool Is();
    /// When the agent is enabled: sets its destination and enables this component.
    void ON(const engine::Vector3& destination);
    /// Sets the agent's speed.
    void Speed(float value);
    /// The object's world position.
    engine::Vector3 GetPosition();
    /// Enables the agent (when present) and this component.
    void Active();
    /// Queued-callback form of `Active`; both arguments are ignored.
    void funcActive(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Disables the agent (when present) and this component.
    void Inactive();
    /// Changes this component's enabled flag only when it differs.
    void SetEnabled(bool enabled);
};
