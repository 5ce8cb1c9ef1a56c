#pragma once
/// The root of a drawn interface tree. A root canvas (one with no canvas above it) drives its own rectangle:
///   - Overlay: size = screen / scale factor, centred on the screen in pixels, scaled by the scale factor, so world
///     positions below it are screen pixels.
///   - Camera: the same size; turned like its camera and placed plane distance in front of it, scaled so that the
///     canvas height fills the camera's view there. When the camera is the canvas object or below it, only size and
///     scale are driven (the canvas plane passes through the camera). Without a camera it behaves as an overlay.
///   - World: placed by content; nothing is driven.
/// Nested canvases draw with their root. The scale factor comes from a CanvasScaler on the same object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { Overlay, Camera, World };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    ui::RenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(ui::RenderMode mode);
    render::Camera* WorldCamera() const;
    void SetWorldCamera(render::Camera* camera);
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// The scale factor in use (a nested canvas answers its root's).
    float ScaleFactor() const;
    /// The scale factor of a root canvas without a CanvasScaler (values <= 0 are ignored).
    void SetScaleFactor(float scale);

    /// True when no canvas lies above this one.
    bool IsRootCanvas() const;
    /// The top-most canvas of this one's chain (itself for a root).
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;
    /// The camera that turns screen points into this canvas's space: nullptr for overlays (and camera canvases
    /// without a camera); for world canvases the world camera, else the main camera.
    render::Camera* EventCamera() const;

    /// Drives a root canvas's rectangle now (creation, mode, camera and scaler changes, each frame's input poll and
    /// before drawing call it). Nested canvases only follow their root's scale factor.
    void RefreshDriven();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CanvasFields;
    ui::RenderMode m_renderMode = ui::RenderMode::Overlay;
    Ref<Component> m_worldCamera;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    float m_manualScaleFactor = 1.0f;
    float m_scaleFactor = 1.0f;
};

} // namespace engine::ui
