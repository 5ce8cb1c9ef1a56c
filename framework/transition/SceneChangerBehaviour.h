#pragma once
/// The transition overlay: a full-screen raw image on the interface canvas. In the first interface pass after it
/// opens (after the cameras have drawn the frame) it captures the screen into a texture, shows it opaque, disables
/// itself and runs its target: a scene to load, or else the stored callback. While disabled the still image stays up;
/// once enabled again (`SceneChanger::End` or `OFF`) each frame runs one `FadeOut` step.
///
/// The overlay owns its capture texture and frees it in its destruction step.

#include <memory>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/flow/SceneIndex.h"
#include "framework/queue/tagCallback.h"
#include "framework/shell/RectTransformBehaviour.h"

class SceneChangerBehaviour : public RectTransformBehaviour {
public:
    /// Build index to load additively after the capture; -1 means none.
    SceneIndex nScene = static_cast<SceneIndex>(-1);

    /// The creation step: the rectangle's, then the first raw image on its object or active descendants.
    void Awake() override;
    /// One step of the fade; nothing in the base.
    virtual void FadeOut() {}
    /// After the capture: loads `nScene` additively (with the stored callback, w and l when there is a callback), or
    /// else invokes the stored callback once and clears it.
    virtual void RunTarget();

    /// `nScene` = scene; with a callback also stores it with w and l, replacing an earlier record. A missing callback
    /// keeps the earlier record as it was (its old arguments included).
    void Set(SceneIndex scene, const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Changes the enabled flag only when it differs.
    void SetEnabled(bool enabled);
    /// Starts the fade step (`SetEnabled` (true)). Offered to content; nothing calls it.
    void OFF();

    /// The capture, in the interface pass while enabled, once: only while the image exists and shows no texture yet.
    /// When no texture can be made the image shows plain white and the target still runs.
    void OnInterfacePass() override;
    /// The fade step: `FadeOut` while enabled and the capture has run (with or without a texture).
    void Update() override;
    /// The destruction step: frees the capture texture.
    void OnDestroy() override;

    /// The image that shows the capture, or none.
    engine::ui::RawImage* Image() const { return m_image.Get(); }
    /// The stored callback record, or none.
    const tagCallback* StoredCallback() const { return m_callback.get(); }

protected:
    std::unique_ptr<tagCallback> m_callback;
    engine::Ref<engine::ui::RawImage> m_image;

private:
    engine::Ref<engine::render::Texture2D> m_capture;
    // Set by the capture pass whether or not a texture could be made: it runs once, and the fade needs no texture.
    bool m_captured = false;
};
