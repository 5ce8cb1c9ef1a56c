#pragma once
/// One day cell of the weekly login reward: its number in the seven-day streak, its gold, and the two marks that
/// show it reached (today or claimed) and claimed.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

class WeeklyRewardDaily : public engine::Component {
public:
    /// The day's number in the streak, 1 to 7 (set in the template).
    std::int32_t nDaily = 0;
    /// The gold it pays (set in the template).
    std::int32_t nGold = 0;
    /// Shown when the day is reached: today or claimed (set in the template).
    engine::Ref<engine::GameObject> m_active;
    /// Shown when the day is claimed (set in the template).
    engine::Ref<engine::GameObject> m_check;

    /// Pays `nGold` as a coin burst from the world `position`; true.
    virtual bool Take(const engine::Vector3& position);
    /// Shows the cell claimed: activates `m_check` and `m_active`.
    void Check();
    /// Shows the cell reached: activates `m_active`.
    void Active();
    /// `m_check` is active (false without one).
    bool Is() const;
};
