/*
 * Turns a host's track position into a horizontal offset along the parent bar: `Start` captures
 * the width, `Update` scales by it, and the virtual `GetHost` lets a subclass choose another host.
 */
#include "interface/trackmap/TrackMapHostBehaviour.h"

#include "engine/core/ComponentType.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/HostBehaviour.h"

// Deliberate: the width is read once; a bar resized later keeps the markers on the old scale.
void TrackMapHostBehaviour::Start() {
    if (engine::ui::RectTransform* rect = Transform()) fWidth = rect->ParentRect().width;
}

void TrackMapHostBehaviour::Update() {
    HostBehaviour* host = GetHost();
    engine::ui::RectTransform* rect = Transform();
    if (!host || !rect) return;
    engine::Vector2 position = rect->AnchoredPosition();
    // With a width of 400, position 0.25 gives 100, while 1.2 gives 480 and is held at 400.
    position.x = Utility::Clamp(0.0f, fWidth, fWidth * host->GetTrackPosition());
    rect->SetAnchoredPosition(position);
}

void TrackMapHostBehaviour::Set(HostBehaviour* host) {
    // A null argument keeps the host set before.
    if (host) m_host = host;
}

HostBehaviour* TrackMapHostBehaviour::GetHost() { return m_host.Get(); }

SCOPESHOT_COMPONENT(TrackMapHostBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
