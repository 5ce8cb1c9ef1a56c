#pragma once
/// The track map of the race-style stages: a horizontal bar whose fill shows how far the player has come along the
/// track, with markers on it where hosts are. A marker for the player is placed in the scene; markers for opponents
/// are made by `Register` from a hidden marker template.

#include <vector>

#include "engine/core/Ref.h"
#include "framework/graphic/FillAmountBehaviour.h"
#include "framework/shell/RectTransformBehaviour.h"
#include "interface/trackmap/TrackMapHostBehaviour.h"

class HostBehaviour;

class TrackMapBehaviour : public RectTransformBehaviour {
public:
    /// The bar's fill, the first `FillAmountBehaviour` below the map, found at creation.
    engine::Ref<FillAmountBehaviour> m_fill;
    /// The template of opponent markers (set in the scene), hidden at creation.
    engine::Ref<TrackMapHostBehaviour> m_sample;
    /// The markers made by `Register`, in order of registration.
    std::vector<engine::Ref<TrackMapHostBehaviour>> m_markers;

    /// The live track map, or none.
    static TrackMapBehaviour* Get() { return instance.Get(); }

    /// Registers the map, the rectangle's creation step, then the fill; hides the marker template.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;
    /// While the player exists, the fill shows the player's track position.
    void Update() override;

    /// Adds a marker for an opponent host; nothing for none, for the player or without a marker template.
    void Register(HostBehaviour* host);
    /// Destroys every registered marker and empties the list.
    void Clear();

private:
    inline static engine::Ref<TrackMapBehaviour> instance;
    bool m_missingFillLogged = false;
};
