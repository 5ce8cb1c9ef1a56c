#pragma once
/// Plays a set of interface animations backwards, or resets them by switching their objects off and on (which
/// stops their runs and restarts those with `animateOnEnable`).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ardentix::Standard {

class UIAnimation;

class UIAnimationReverser : public engine::Component {
public:
    /// The animations (set in the scene); missing entries are skipped.
    std::vector<engine::Ref<UIAnimation>> animations;

    /// A reversed run, not from the current state and without end action, of every present entry in order.
    void StartAnimation();
    /// Makes every present entry's object inactive and at once active again.
    void StopAnimation();
};

} // namespace Ardentix::Standard
