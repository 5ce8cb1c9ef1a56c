#pragma once
/// The in-play ranking of the hosts of a ball stage: one row per host (flag, name, score or rank), ordered by score.
/// The first three rows show and, when the player's row (the one with the highlight) sorts lower, it shows in a
/// fourth place; rows glide to their places when the order changes. The stage rebuilds it when play starts and a
/// host that dies updates its row. Deliberate: a row keeps showing its host after the host is destroyed, until the
/// next `Reset`.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/shell/RectTransformBehaviour.h"

class HostBehaviour;
class PlayRankingItemBehaviour;

class PlayRankingBehaviour : public RectTransformBehaviour {
public:
    /// The rows, in their current order.
    std::vector<engine::Ref<PlayRankingItemBehaviour>> m_items;
    /// The row template: the first row below the list at creation, hidden then.
    engine::Ref<PlayRankingItemBehaviour> m_template;
    /// The rows' labels show the rank ("#1") instead of the score (set in the scene).
    bool use_rank = false;

    /// The live ranking, or none.
    static PlayRankingBehaviour* Get() { return instance.Get(); }

    /// Registers the ranking, the rectangle's creation step, then the row template, which it hides.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;

    /// `Clear`, then one row per host of the registry in registry order, placed in a staircase, then `Sort`. Without
    /// a row template no row is made.
    void Reset();
    /// The host's row takes the host's current score, then the rows sort; nothing for none.
    void ON(HostBehaviour* host);
    /// The rank of the first row showing `host`; 0 for none or when no row shows it.
    int GetRank(const HostBehaviour* host) const;
    /// Destroys every row and empties the list.
    void Clear();
    /// Orders the rows by score (largest first; equal scores never swap directly), ranks them and places the first
    /// three and the player's row; hides the others.
    void Sort();
    /// Activates or deactivates the list's object.
    void Active();
    void Inactive();

    /// The anchored place of the row in position `index` (0-based): a step right and down per place.
    static engine::Vector2 Place(int index);

private:
    inline static engine::Ref<PlayRankingBehaviour> instance;
    bool m_missingTemplateLogged = false;
};
