#pragma once
/// A host in the registry that the stage, the ball, the ranking and the track map walk.
///
/// Stand-in: the registry and the hooks the stage and the figures call; the ball and death behaviour arrive
/// with the hosts and the player.

#include <vector>

#include "engine/core/Ref.h"
#include "gameplay/hosts/HostBehaviourBase.h"

class HostBehaviour : public HostBehaviourBase {
public:
    /// The live hosts, in the order their first frames ran.
    inline static std::vector<engine::Ref<HostBehaviour>> m_hosts;

    /// The registry itself.
    static const std::vector<engine::Ref<HostBehaviour>>& GetHosts() { return m_hosts; }

    /// The character's first frame, then the host joins the registry.
    void Start() override;
    /// The character's destruction, then the host leaves the registry.
    void OnDestroy() override;
    /// Does nothing.
    void OnClear() override {}
    /// Replaces the character's update: once the stage is over, the host sinks to the ground at a constant speed.
    void Update() override;
};
