#pragma once
/// The push control and the live player controller: a press of the primary pointer near one of the figure's joint
/// handles (within 50 pixels times the drag scale of the part's screen point) grabs the nearest such handle.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "gameplay/controllers/PlayerControllerBase.h"

class JointHelperBehaviour;

class PlayerController : public PlayerControllerBase {
public:
    /// The active handles among the own object and its children at creation, in the order found.
    std::vector<engine::Ref<JointHelperBehaviour>> m_jointHelpers;

    /// The live controller, or none.
    static PlayerController* Get() { return instance.Get(); }

    /// Registers the controller, then the base's creation and the handles.
    void Awake() override;
    /// The push step.
    void Update() override;
    /// Leaves the receivers and clears the instance when it is this one.
    void OnDestroy() override;

    /// The handle whose bound part shows nearest to `screen` (pixels) within 50 × drag scale; the earlier one on a
    /// tie; none when no part is that near.
    JointHelperBehaviour* GetNearestJoint(const engine::Vector2& screen);

protected:
    /// While playing, a press of the primary pointer grabs the nearest handle with touch record 0.
    void Push();

private:
    inline static engine::Ref<PlayerController> instance;
};
