#pragma once
/// A goal of physical blocks and pillars: `Init` holds them still at the places they had at creation, `Touch`
/// releases them with an explosion centred one unit behind the flag. The two may alternate any number of times.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
namespace physics {
class RigidBody;
}
} // namespace engine

namespace Ardentix::Standard {

class GoalFlag : public engine::Component {
public:
    /// The parent of the blocks (set in the scene).
    engine::Ref<engine::Transform> blockParent;
    /// The pillar bodies (set in the scene).
    std::vector<engine::Ref<engine::physics::RigidBody>> pillars;
    /// Every active body at or below `blockParent`, collected at creation.
    std::vector<engine::Ref<engine::physics::RigidBody>> blocks;
    /// Local positions at creation, in the order of `blocks` and `pillars`.
    std::vector<engine::Vector3> blockInitPositions;
    std::vector<engine::Vector3> pillarInitPositions;

    /// Collects the blocks and remembers every block's and pillar's local position.
    void Awake() override;
    /// Every block, then every pillar: kinematic, back at its remembered local position, upright.
    void Init();
    /// Every block, then every pillar: dynamic, with an explosion force of 200 and radius 50 centred one unit
    /// behind the flag along world depth.
    void Touch();
    /// Init, 3 s of game time, Touch (a demonstration; nothing starts it).
    engine::Routine TestRoutine();
};

} // namespace Ardentix::Standard
