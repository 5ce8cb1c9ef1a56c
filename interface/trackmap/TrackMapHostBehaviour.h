#pragma once
/// A marker on the track map: it sits along the bar at its host's track position (0 at the start, the bar's width at
/// the finish). It reads the bar's width once, at its first frame; a marker without a host stays where it is.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"

class HostBehaviour;

class TrackMapHostBehaviour : public RectTransformBehaviour {
public:
    /// The host shown.
    engine::Ref<HostBehaviour> m_host;
    /// The width of the bar, the parent rectangle's, read at the first frame.
    float fWidth = 0.0f;

    /// Reads the bar's width.
    void Start() override;
    /// Places the marker's anchored x at the host's track position, within 0 .. `fWidth`; y stays.
    void Update() override;

    /// Shows `host`; nothing for none.
    void Set(HostBehaviour* host);
    /// The host whose progress places the marker.
    virtual HostBehaviour* GetHost();
};
