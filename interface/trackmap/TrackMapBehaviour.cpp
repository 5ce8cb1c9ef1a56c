/*
 * Drives a progress bar from the player's track position on every update and makes opponent
 * markers by copying a template. `Awake` publishes the map through a static reference and finds
 * the fill. `Register` appends the copies, which then move by their own `Update`, and `Clear`
 * destroys them by way of the same list.
 */
#include "interface/trackmap/TrackMapBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"

void TrackMapBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    // A fill that is already set is kept; the search only covers an empty reference.
    if (own && !m_fill) m_fill = own->GetComponentInChildren<FillAmountBehaviour>();
    if (TrackMapHostBehaviour* sample = m_sample.Get()) Utility::Deactivate(sample->GameObject());
}

void TrackMapBehaviour::OnDestroy() {
    // Tests for this object first, so a map that goes away after a newer one registered leaves the
    // newer one in place.
    if (instance.Raw() == this) instance = nullptr;
}

void TrackMapBehaviour::Update() {
    PlayerBehaviour* player = PlayerBehaviour::Get();
    if (!player) return;
    FillAmountBehaviour* fill = m_fill.Get();
    if (!fill) {
        // The lookup fails again on each update, so the flag limits the warning to one per map.
        if (!m_missingFillLogged) {
            m_missingFillLogged = true;
            engine::Log::Warning("TrackMapBehaviour: no fill below " + GameObject()->Name());
        }
        return;
    }
    fill->Set(player->GetTrackPosition());
}

// Nothing checks for duplicates: a host registered twice gets two markers.
void TrackMapBehaviour::Register(HostBehaviour* host) {
    if (!host || host->IsPlayer()) return;
    TrackMapHostBehaviour* sample = m_sample.Get();
    if (!sample) {
        engine::Log::Warning("TrackMapBehaviour: no marker template on " + GameObject()->Name());
        return;
    }
    engine::Transform* copy = Utility::Instantiate(Transform(), sample->GameObject());
    if (!copy) return;
    TrackMapHostBehaviour* marker = copy->GameObject()->GetComponent<TrackMapHostBehaviour>();
    if (!marker) return;
    // `Awake` deactivated the template, so the copy is switched on explicitly before it gets its
    // host.
    Utility::Activate(marker->GameObject());
    marker->Set(host);
    m_markers.emplace_back(marker);
}

void TrackMapBehaviour::Clear() {
    // Entries that no longer resolve to a marker are skipped, and the list is emptied either way.
    for (const auto& entry : m_markers)
        if (TrackMapHostBehaviour* marker = entry.Get()) Utility::Destroy(marker->GameObject());
    m_markers.clear();
}

// Deliberate: nothing in the game calls `Register` or `Clear`; they are offered to the content.
SCOPESHOT_COMPONENT(TrackMapBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_sample", &TrackMapBehaviour::m_sample);
    type.Method("Clear", &TrackMapBehaviour::Clear);
}
