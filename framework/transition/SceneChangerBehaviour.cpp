/*
 * Freezes the screen behind a still image, runs the stored target, then lets a fade uncover the
 * result. Set stores what to run, the first interface pass with an image that shows no texture
 * captures the screen and calls RunTarget, and Update drives FadeOut afterwards. The enabled flag
 * links the steps: the capture pass clears it, and enabling the component again starts the fade.
 * m_captured keeps the capture from running twice and Update from fading before it.
 */
#include "framework/transition/SceneChangerBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"

void SceneChangerBehaviour::Awake() {
    RectTransformBehaviour::Awake();
    // An image that is already set is kept, so the search does not replace it.
    if (m_image) return;
    if (engine::GameObject* own = GameObject()) m_image = own->GetComponentInChildren<engine::ui::RawImage>();
}

void SceneChangerBehaviour::RunTarget() {
    if (nScene != static_cast<SceneIndex>(-1)) {
        if (m_callback && m_callback->IsSet())
            Utility::LoadSceneAdditive(static_cast<int>(nScene), m_callback->func, m_callback->wParam,
                                       m_callback->lParam);
        else
            Utility::LoadSceneAdditive(static_cast<int>(nScene), engine::Callback(), nullptr, nullptr);
        // With a scene set, the stored callback travels with the load and must not also be invoked
        // below.
        return;
    }
    if (m_callback && m_callback->IsSet()) m_callback->Invoke(true);
}

void SceneChangerBehaviour::Set(SceneIndex scene, const engine::Callback& callback, engine::BoxPtr wParam,
                                engine::BoxPtr lParam) {
    // The scene is replaced even without a callback, so an earlier record can end up paired with
    // the new scene.
    nScene = scene;
    if (!callback) return;
    if (m_callback) m_callback->Set(callback, std::move(wParam), std::move(lParam));
    else m_callback = std::make_unique<tagCallback>(callback, std::move(wParam), std::move(lParam));
}

void SceneChangerBehaviour::SetEnabled(bool enabled) {
    // The qualified call reaches the engine's setter; an unqualified one would call this method
    // again without end.
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

void SceneChangerBehaviour::OFF() { SetEnabled(true); }

void SceneChangerBehaviour::OnInterfacePass() {
    engine::ui::RawImage* image = m_image.Get();
    if (!image || m_captured || image->Texture()) return;
    m_captured = true;

    // The overlay takes the canvas size, while the capture below is made in screen pixels; the
    // image stretches one over the other.
    if (engine::ui::RectTransform* rect = Transform()) {
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, ScreenScale::CanvasWidth());
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, ScreenScale::CanvasHeight());
    }

    const int width = engine::platform::Screen::Width();
    const int height = engine::platform::Screen::Height();
    engine::render::Texture2D* capture = engine::render::Texture2D::Create(width, height);
    if (capture) {
        capture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        capture->Apply();
        m_capture = capture;
    } else {
        engine::Log::Warning("transition overlay: the screen could not be captured; the change runs behind white");
    }
    image->SetTexture(capture);
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    // Disabled before the target runs: a change that completes inside it may already have re-enabled the overlay
    // (its end), and that must stand.
    SetEnabled(false);
    RunTarget();
}

void SceneChangerBehaviour::Update() {
    // A failed capture still fades and leaves: the change must not stay covered for good.
    engine::ui::RawImage* image = m_image.Get();
    if (image && (m_captured || image->Texture())) FadeOut();
}

void SceneChangerBehaviour::OnDestroy() {
    if (m_capture) engine::Destroy(m_capture.Get());
    // The reference is cleared so that a repeated call finds nothing to destroy.
    m_capture = nullptr;
}

SCOPESHOT_COMPONENT(SceneChangerBehaviour, RectTransformBehaviour) { type.Method("OFF", &SceneChangerBehaviour::OFF); }
