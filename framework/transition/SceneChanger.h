#pragma once
/// Opens and closes the transition overlay behind which the stage scenes are swapped. At most one overlay is current:
/// a request made while one is current is dropped, and its callback never runs (deliberate). Closing an overlay
/// starts its fade and makes room for the next request at once, so a new transition may start while the last one is
/// still fading.

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class SceneChangerBehaviour;

class SceneChanger {
public:
    /// Opens the "CaptureSceneChanger" overlay under the play root's interface canvas; it captures the screen in the
    /// next interface pass and then calls `callback` (w, l) once. Dropped while an overlay is current. Without the
    /// template, the canvas or an overlay component on the copy, one line is logged and the callback runs at once.
    static void Begin(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Starts the current overlay's fade (it destroys itself when done) and forgets it; nothing without one.
    static void End();
    /// The current overlay, or none.
    static SceneChangerBehaviour* Current();

private:
    inline static engine::Ref<SceneChangerBehaviour> m_current;
};
