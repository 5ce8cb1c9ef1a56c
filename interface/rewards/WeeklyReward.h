#pragma once
/// The seven-day login reward popup (template "WeeklyReward"). Once the player has reached stage number 3, each new
/// calendar day lets them claim the next day cell, which pays its gold as a coin burst; after the seventh claim it
/// never returns. "Weekly.Reward" holds the time of the last claim (or of the first check), "Weekly.Reward.Daily"
/// the days claimed.
///
/// Deliberate: days are compared by day of the year only (a claim on 5 January and a start on 5 January a year
/// later is the same day), the check itself stores "Weekly.Reward" when it is absent, and the gold lands a moment
/// after the claim is stored.

#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBehaviour.h"

class WeeklyRewardDaily;

class WeeklyReward : public ViewBehaviour {
public:
    /// The live popup, or none. Not cleared at destruction: a destroyed popup reads as none.
    inline static engine::Ref<WeeklyReward> instance;

    /// Every day cell on the view's object and its active children, in hierarchy order; filled at initialisation.
    std::vector<engine::Ref<WeeklyRewardDaily>> m_days;
    /// The claim button's rectangle (set in the template); the coin burst starts there.
    engine::Ref<engine::ui::RectTransform> m_buttonClaim;
    /// The day cell to be claimed now, chosen at the first frame; none before or when nothing is due.
    engine::Ref<WeeklyRewardDaily> m_today;

    /// A claim is due: stage number 3 or more, and either no claim yet, or fewer than 7 claims and the last one on
    /// another day of the year (any day in the editor). An absent or unreadable "Weekly.Reward" is stored as now and
    /// gives false.
    static bool IsAllowReward();
    /// Opens the template "WeeklyReward" when no popup is live.
    static void ON();
    /// A popup is live.
    static bool Is();
    /// Stores the current local time as "Weekly.Reward".
    static void Refresh();

    /// Claims today's cell: pays it from the claim button, stores the claim, shows the cell claimed and closes the
    /// popup 2 s later. Without a cell to claim, or when it is already claimed, releases the popup at once.
    void Claim();
    /// Queued bound to the popup: releases it.
    void Close(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, the interface initialisation, then finds the day cells.
    void Awake() override;
    /// When a claim is due: shows the cells claimed so far and marks the next one as today.
    void Start() override;
};
