#pragma once
/// One row of the in-play ranking: the host's flag, name and score (or rank), with a highlight on the player's row.
/// Its parts are optional; the row writes only those it has.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "framework/motion/TranslateBehaviour.h"
#include "framework/shell/RectTransformBehaviour.h"

class HostBehaviour;
class PlayRankingBehaviour;

class PlayRankingItemBehaviour : public RectTransformBehaviour {
public:
    /// The list above the row (inactive ones included), found at creation.
    engine::Ref<PlayRankingBehaviour> m_owner;
    /// The host shown.
    engine::Ref<HostBehaviour> m_host;
    /// The flag image, the name and score labels and the highlight (set in the template).
    engine::Ref<engine::ui::Image> m_flag;
    engine::Ref<engine::ui::MeshText> m_name;
    engine::Ref<engine::ui::MeshText> m_score;
    engine::Ref<engine::GameObject> m_outline;
    /// The row's mover, looked up or added on first use.
    engine::Ref<TranslateBehaviour> m_translate;
    /// 1-based rank after the last sort.
    std::int32_t nRank = 0;
    /// The score shown and sorted on.
    std::int32_t nScore = 0;

    /// Once (while no scene object is cached): the rectangle's creation step, then the list above.
    void Awake() override;

    /// `score` (plus the current one when `add`) becomes the row's score, shown with digit groups unless the list
    /// shows ranks.
    void ON(std::int32_t score, bool add);
    /// Shows `host`: its flag, name and, for the player, the highlight. A host without a name tag leaves them all
    /// as they are. Nothing for none.
    void Set(HostBehaviour* host);
    /// Takes `rank`; shown as "#" and the rank when the list shows ranks.
    void SetRank(std::int32_t rank);
    /// The row's mover: the one on its object, else a new one in anchored mode.
    TranslateBehaviour* Translate();
    /// The highlight shows.
    bool IsOutline() const;

    /// `m_host`, `nRank`, `nScore`.
    HostBehaviour* Host() const { return m_host.Get(); }
    std::int32_t GetRank() const { return nRank; }
    std::int32_t Score() const { return nScore; }
};
