#pragma once
/// The phase holder under the application root (its `Phase`): at most one current `PhaseBehaviour` on its own
/// object, replaced on request. Offered to the content; nothing in the game starts a phase.

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "framework/effects/PhaseBehaviour.h"
#include "framework/shell/FrameworkBehaviour.h"

class CPhase : public FrameworkBehaviour {
public:
    /// The current phase; none when there is none.
    engine::Ref<PhaseBehaviour> m_phase;

    /// Ends the current phase (`Reset`), adds a new component of `type` to the own object and returns it when it is
    /// a phase. Deliberate: a type that is not a phase is still added (and stays), clearing `m_phase` and returning
    /// none. A missing type changes nothing and returns none.
    PhaseBehaviour* ON(const engine::ComponentType* type);
    /// When a phase is current: its `Close`, then destroys that component (at the end of the frame) and clears
    /// `m_phase`.
    void Reset();
};
