/*
 * Builds a row per registered host from a hidden template and keeps the rows ordered by score.
 * `Reset` replaces all rows and ends in `Sort`, while `ON` refreshes one row's score and sorts
 * again. `Sort` alone hands out ranks and decides which rows show, so `GetRank` answers from the
 * last sort and not from live scores. `Awake` has to find the template before `Reset` can make any
 * row.
 */
#include "interface/ranking/PlayRankingBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/math/Vector3.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "interface/ranking/PlayRankingItemBehaviour.h"

void PlayRankingBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    if (m_template) return;
    engine::GameObject* own = GameObject();
    m_template = own ? own->GetComponentInChildren<PlayRankingItemBehaviour>(true) : nullptr;
    if (PlayRankingItemBehaviour* row = m_template.Get()) Utility::Deactivate(row->GameObject());
}

void PlayRankingBehaviour::OnDestroy() {
    // Only the registered ranking clears the reference, so one that awoke before this one was
    // destroyed stays registered.
    if (instance.Raw() == this) instance = nullptr;
}

engine::Vector2 PlayRankingBehaviour::Place(int index) {
    // Index 2 gives (64, -250) and index 3, the lowest place `Sort` uses, gives (96, -375).
    return engine::Vector2(static_cast<float>(index) * 32.0f, static_cast<float>(index) * -125.0f);
}

void PlayRankingBehaviour::Reset() {
    Clear();
    PlayRankingItemBehaviour* sample = m_template.Get();
    if (!sample) {
        if (!m_missingTemplateLogged) {
            m_missingTemplateLogged = true;
            engine::Log::Warning("PlayRankingBehaviour: no row template below " + GameObject()->Name());
        }
        return;
    }
    // A host's row may change nothing in the registry, but walk a copy all the same.
    const std::vector<engine::Ref<HostBehaviour>> hosts = HostBehaviour::GetHosts();
    for (const auto& entry : hosts) {
        HostBehaviour* host = entry.Get();
        if (!host) continue;
        engine::Transform* copy = Utility::Instantiate(Transform(), sample->GameObject());
        if (!copy) continue;
        // Deliberate: a copy without a row component is left where it is.
        PlayRankingItemBehaviour* row = copy->GameObject()->GetComponent<PlayRankingItemBehaviour>();
        if (!row) continue;
        row->Set(host);
        // The copy may come from a hidden template and not be awake yet; `ON` then wakes the row
        // itself, which finds the owner that chooses between score and rank text.
        row->ON(host->GetScore(), false);
        if (engine::ui::RectTransform* rect = row->Transform())
            rect->SetAnchoredPosition(Place(static_cast<int>(m_items.size())));
        // Must come before `Sort`: `IsOutline` needs the highlight active in the hierarchy, so an
        // inactive player's row would count as an ordinary one and be hidden from fourth place
        // down.
        Utility::Activate(row->GameObject());
        m_items.emplace_back(row);
    }
    Sort();
}

void PlayRankingBehaviour::ON(HostBehaviour* host) {
    if (!host) return;
    for (const auto& entry : m_items) {
        PlayRankingItemBehaviour* row = entry.Get();
        if (row && row->m_host.Raw() == host) {
            row->ON(host->GetScore(), false);
            break;
        }
    }
    Sort();
}

int PlayRankingBehaviour::GetRank(const HostBehaviour* host) const {
    if (!host) return 0;
    for (const auto& entry : m_items)
        if (const PlayRankingItemBehaviour* row = entry.Get(); row && row->m_host.Raw() == host) return row->nRank;
    return 0;
}

void PlayRankingBehaviour::Clear() {
    for (const auto& entry : m_items)
        if (PlayRankingItemBehaviour* row = entry.Get()) Utility::Destroy(row->GameObject());
    m_items.clear();
}

// Destroyed rows go first because the loops below use the entries without a null check. Equal rows
// can still change order around a larger one: 5a, 5b, 9 becomes 9, 5b, 5a. The `i + 1` form also
// keeps an empty list from wrapping the unsigned size.
void PlayRankingBehaviour::Sort() {
    // A row destroyed from outside has nothing left to place.
    std::erase_if(m_items, [](const engine::Ref<PlayRankingItemBehaviour>& row) { return !row; });
    // Deliberate: a plain exchange sort, so rows of equal score are never swapped with each other directly.
    for (std::size_t i = 0; i + 1 < m_items.size(); ++i)
        for (std::size_t j = i + 1; j < m_items.size(); ++j)
            if (m_items[i]->nScore < m_items[j]->nScore) std::swap(m_items[i], m_items[j]);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        PlayRankingItemBehaviour* row = m_items[i].Get();
        // Hidden rows are ranked too, so `GetRank` works for hosts that are not on screen.
        row->SetRank(static_cast<std::int32_t>(i) + 1);
        if (i < 3 || row->IsOutline()) {
            // A player's row sorted to index 7 is ranked 8 but placed at index 3, directly below
            // the first three.
            const engine::Vector2 place = Place(static_cast<int>(std::min<std::size_t>(i, 3)));
            // Power 0 keeps the mover's own easing.
            if (TranslateBehaviour* mover = row->Translate())
                mover->ON(engine::Vector3(place.x, place.y, 0.0f), 0.35f, 0.0f);
            Utility::Activate(row->GameObject());
        } else {
            Utility::Deactivate(row->GameObject());
        }
    }
}

void PlayRankingBehaviour::Active() { Utility::Activate(GameObject()); }

void PlayRankingBehaviour::Inactive() { Utility::Deactivate(GameObject()); }

SCOPESHOT_COMPONENT(PlayRankingBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("use_rank", &PlayRankingBehaviour::use_rank);
    type.Method("Reset", &PlayRankingBehaviour::Reset);
    type.Method("Clear", &PlayRankingBehaviour::Clear);
    type.Method("Sort", &PlayRankingBehaviour::Sort);
    type.Method("Active", &PlayRankingBehaviour::Active);
    type.Method("Inactive", &PlayRankingBehaviour::Inactive);
}
