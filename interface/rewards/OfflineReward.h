#pragma once
/// The offline-earnings popup (template "OfflineReward"): 0.05 gold for every second since the game was last left,
/// at most 500, offered when it comes to 10 gold or more. The pick button pays it as a coin burst, the other button
/// twice as much; then the popup closes after 1 s and the weekly reward follows when it is due.
///
/// "OfflineTime" marks the last moment the player counted as present: first start, popup shown, gold picked,
/// application quit. Deliberate: the clock restarts as soon as the popup shows, so quitting without picking forfeits
/// that gold, and the double payout requests no advertisement.

#include <cstdint>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/views/ViewBehaviour.h"

class OfflineReward : public ViewBehaviour {
public:
    /// The live popup, or none. Not cleared at destruction: a destroyed popup reads as none.
    inline static engine::Ref<OfflineReward> instance;

    /// The gold amount label (set in the template).
    engine::Ref<engine::ui::Text> m_value;
    /// The pick button's rectangle (set in the template); its coin burst starts there.
    engine::Ref<engine::ui::RectTransform> m_buttonPick;
    /// The double-pay button's rectangle (set in the template); its coin burst starts there.
    engine::Ref<engine::ui::RectTransform> m_buttonAd;
    /// Gold waiting to be picked; 0 after a pick.
    std::int32_t nGold = 0;

    /// The gold earned in `seconds` away: seconds x 0.05 (single precision widened), held within 0..500 before the
    /// truncation to an integer, so a far or past stored date gives 500 or 0.
    static std::int32_t GoldPerSecond(double seconds);
    /// Opens the template "OfflineReward" (whether or not a popup is live) and initialises it with `gold`.
    static void ON(std::int32_t gold);
    /// A popup is live.
    static bool Is();
    /// Stores the current local time as "OfflineTime"; the offline gold counts from there.
    static void Refresh();

    /// Shows `gold`, keeps it waiting and restarts the offline clock.
    void Initialize(std::int32_t gold);
    /// With gold waiting: pays it from the pick button, restarts the offline clock, then `AfterPick`.
    void Pick();
    /// With gold waiting: pays twice the gold from the other button, restarts the offline clock, then `AfterPick`.
    void Ad();
    /// Queues `Close` after 1 s of game time, and the weekly popup after 1 s when it is due.
    void AfterPick();
    /// Queued bound to the popup: releases it.
    void Close(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Queued: opens the weekly popup.
    static void OpenWeekly(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, then the interface initialisation.
    void Awake() override;

private:
    // Pays `gold` from `button`'s world position and ends the popup's offer.
    void Pay(engine::ui::RectTransform* button, std::int32_t gold);
};
