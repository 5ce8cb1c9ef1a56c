/*
 * Covers a scene change with an overlay, one pending change at a time. `Begin` opens the overlay,
 * keeps it as the current one and hands it the callback with its arguments. `End` enables that
 * overlay and lets go of it, after which the next `Begin` is accepted. Without an overlay the
 * callback runs directly and nothing is kept, so a following `End` does nothing.
 */
#include "framework/transition/SceneChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/transition/SceneChangerBehaviour.h"

void SceneChanger::Begin(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    // A request made while another change is pending is dropped whole, and its callback is not
    // called.
    if (m_current) return;
    engine::Transform* opened = InterfaceLoader::Open("CaptureSceneChanger", InterfaceLoader::UiCanvas());
    SceneChangerBehaviour* overlay = opened ? opened->GameObject()->GetComponent<SceneChangerBehaviour>() : nullptr;
    if (!overlay) {
        // Without an overlay the change still has to happen, only without the still image.
        engine::Log::Warning(opened ? "SceneChanger: \"CaptureSceneChanger\" carries no overlay; changing at once"
                                    : "SceneChanger: no \"CaptureSceneChanger\" overlay or interface canvas; "
                                      "changing at once");
        // An object opened without the overlay component has no further use and would otherwise
        // stay on the canvas.
        if (opened) engine::Destroy(opened->GameObject());
        if (callback) callback(wParam, lParam);
        return;
    }
    // Stored before `Set`, so that code reached from that call already finds the change pending.
    m_current = overlay;
    overlay->Set(static_cast<SceneIndex>(-1), callback, std::move(wParam), std::move(lParam));
}

void SceneChanger::End() {
    SceneChangerBehaviour* overlay = m_current.Get();
    if (!overlay) return;
    overlay->SetEnabled(true);
    // Released at once, without waiting for the overlay to be destroyed.
    m_current = nullptr;
}

SceneChangerBehaviour* SceneChanger::Current() { return m_current.Get(); }
