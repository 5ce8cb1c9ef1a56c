#pragma once
/// A camera: perspective (vertical field of view) or orthographic (half height), near and far planes (near may be
/// negative), a draw order (`Depth`, ties by creation), a layer mask, how it clears, a normalised viewport and an
/// optional target texture. It looks along its transform's forward (+Z); screen points are pixels from the bottom
/// left of its target (the screen, or the target texture), z being the depth along forward.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine::render {

class RenderTexture;

/// `Skybox` (the "sky" clear) and `SolidColor` both fill the viewport with the background colour.
enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera", in creation order; nullptr when none.
    static Camera* Main();
    /// Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> AllCameras();

    /// Vertical field of view in degrees (perspective only); default 60.
    float FieldOfView() const { return m_fieldOfView; }
    /// Degrees, clamped to 0.00001..179.
    void SetFieldOfView(float degrees);
    /// True: parallel projection of `OrthographicSize` half height.
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the view height in world units (orthographic only); default 5.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    /// Near plane distance along forward; default 0.3, may be negative (orthographic interface cameras).
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    /// Far plane distance along forward; default 1000.
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }
    /// Draw order: lower depths draw first; ties keep creation order.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    /// Layers drawn: bit n = layer n; default all.
    std::uint32_t CullingMask() const { return m_cullingMask.value; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask.value = mask; }
    /// What the viewport is cleared to before drawing; default the sky (the background colour).
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    /// The colour sky and solid-colour clears fill with.
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    /// Normalised (0..1) rectangle of the target the camera draws into.
    Rect Viewport() const;
    void SetViewport(const Rect& viewport);
    RenderTexture* TargetTexture() const;
    void SetTargetTexture(RenderTexture* target);
    /// Accepted for content, no effect.
    bool AllowHdr() const { return m_allowHdr; }
    void SetAllowHdr(bool allow) { m_allowHdr = allow; }
    /// Accepted for content, no effect.
    bool AllowMsaa() const { return m_allowMsaa; }
    void SetAllowMsaa(bool allow) { m_allowMsaa = allow; }

    /// The viewport in pixels of the target.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Pixel width over pixel height (1 for an empty viewport).
    float Aspect() const;

    /// World to camera space: camera at the origin looking along +Z, +Y up (scale of the transform ignored).
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space (OpenGL clip volume, w = depth for perspective).
    Matrix4x4 ProjectionMatrix() const;

    /// Pixels from the bottom left of the target; z = depth along forward. No test for points behind the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// As above in viewport units (0..1 across the viewport).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at pixel (x, y) and depth z along forward.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// From the near plane through the pixel (orthographic: parallel to forward).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    /// Pixel size of what the camera draws into: the target texture, else the screen.
    void TargetSize(int& width, int& height) const;

private:
    friend struct CameraFields;
    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    float m_depth = 0.0f;
    LayerMask m_cullingMask{0xFFFFFFFFu};
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Vector4 m_viewport{0, 0, 1, 1};
    Ref<RenderTexture> m_targetTexture;
    bool m_allowHdr = true;
    bool m_allowMsaa = true;
};

} // namespace engine::render

template <>
struct engine::EnumNames<engine::render::CameraClearFlags> {
    static const std::vector<std::pair<const char*, engine::render::CameraClearFlags>>& Table();
};
