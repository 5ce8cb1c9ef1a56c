/*
 * Fills one ranking row from a host and holds the score the list sorts on. The list calls `Set`
 * and `ON` when it builds the row and `SetRank` after each sort. Score and rank share one label:
 * the owner's `use_rank` decides which of `ON` and `SetRank` writes it, and a row without an owner
 * writes neither.
 */
#include "interface/ranking/PlayRankingItemBehaviour.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "interface/ranking/PlayRankingBehaviour.h"

void PlayRankingItemBehaviour::Awake() {
    // `ON` can call this ahead of the engine; the cached object turns the later call into a no-op.
    if (m_gameObject) return;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    m_owner = own ? own->GetComponentInParent<PlayRankingBehaviour>(true) : nullptr;
}

void PlayRankingItemBehaviour::ON(std::int32_t score, bool add) {
    if (!m_gameObject) Awake();
    // With `nScore` at 120, `ON(30, true)` stores 150 and `ON(30, false)` stores 30.
    if (add) score += nScore;
    nScore = score;
    const PlayRankingBehaviour* owner = m_owner.Get();
    if (owner && !owner->use_rank)
        if (engine::ui::MeshText* label = m_score.Get()) label->SetContent(Utility::FormatThousands(nScore));
}

void PlayRankingItemBehaviour::Set(HostBehaviour* host) {
    if (!host) return;
    // Stored before the name tag check, so the list can still find the row of a host without a
    // tag.
    m_host = host;
    // Deliberate: a host without a name tag gets a row with no flag, no name and no highlight.
    if (!host->HostInfo()) return;
    if (engine::ui::Image* flag = m_flag.Get()) {
        flag->SetSprite(host->GetCountrySprite());
        flag->SetEnabled(flag->Sprite() != nullptr);  // no white box for an unknown country
    }
    if (engine::ui::MeshText* name = m_name.Get()) name->SetContent(host->GetName());
    // Nothing here switches the highlight off, so the template must keep it inactive.
    if (m_outline && host->IsPlayer()) Utility::Activate(m_outline.Get());
}

void PlayRankingItemBehaviour::SetRank(std::int32_t rank) {
    nRank = rank;
    const PlayRankingBehaviour* owner = m_owner.Get();
    if (owner && owner->use_rank)
        if (engine::ui::MeshText* label = m_score.Get()) label->SetContent("#" + Utility::FormatThousands(rank));
}

TranslateBehaviour* PlayRankingItemBehaviour::Translate() {
    if (m_translate) return m_translate.Get();
    engine::GameObject* own = GameObject();
    if (!own) return nullptr;
    m_translate = own->GetComponent<TranslateBehaviour>();
    if (!m_translate) {
        TranslateBehaviour* mover = own->AddComponent<TranslateBehaviour>();
        // The list passes anchored places to the mover. A mover already on the object keeps its
        // own setting.
        mover->isAnchored = true;
        m_translate = mover;
    }
    return m_translate.Get();
}

bool PlayRankingItemBehaviour::IsOutline() const {
    const engine::GameObject* outline = m_outline.Get();
    return outline && outline->ActiveInHierarchy();
}

SCOPESHOT_COMPONENT(PlayRankingItemBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_flag", &PlayRankingItemBehaviour::m_flag);
    type.Field("m_name", &PlayRankingItemBehaviour::m_name);
    type.Field("m_score", &PlayRankingItemBehaviour::m_score);
    type.Field("m_outline", &PlayRankingItemBehaviour::m_outline);
}
