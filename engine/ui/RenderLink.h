#pragma once
/// The one place where the interface toolkit meets the renderer, the window and the platform: cameras, sprites,
/// textures, materials, the screen size, the font atlas textures and the submission of canvas draw lists. Every
/// other file of engine/ui sees renderer types only as forward declarations and goes through here, so that the
/// toolkit builds its meshes, lays out and ray-casts on the CPU whatever the renderer does.
///
/// Cameras are components and assets are objects: fields hold them as `Ref<Component>` / `Ref<Object>` and these
/// functions give them their renderer type (nullptr when the object is not of that kind or the renderer is absent).

#include <typeinfo>
#include <vector>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {
class Object;
class Component;
} // namespace engine

namespace engine::render {
class Camera;
class Sprite;
class Texture2D;
class Material;
} // namespace engine::render

namespace engine::ui {

class Font;
class CanvasDrawList;

/// What an image needs of a sprite.
struct SpriteInfo {
    render::Texture2D* texture = nullptr;
    /// The sprite's part of its texture in 0..1 texture coordinates.
    engine::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// Its size in pixels.
    Vector2 size{0.0f, 0.0f};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};
};

class RenderLink {
public:
    // --- screen ---
    /// Drawable pixels of the screen (the window, or the headless screen).
    static Vector2 ScreenSize();

    // --- cameras ---
    static render::Camera* AsCamera(Component* component);
    static Component* CameraComponent(render::Camera* camera);
    /// The kind name content references a camera by ("Camera").
    static const char* CameraKindName();
    /// The main camera (first enabled camera tagged "MainCamera"), or nullptr.
    static render::Camera* MainCamera();
    static bool IsOrthographic(const render::Camera& camera);
    static float OrthographicSize(const render::Camera& camera);
    /// Vertical field of view in degrees.
    static float FieldOfView(const render::Camera& camera);
    static float Depth(const render::Camera& camera);
    /// The camera's part of the screen in pixels from the bottom-left.
    static engine::Rect PixelRect(const render::Camera& camera);
    /// Pixels from the bottom-left; z is the depth along the camera's forward axis.
    static Vector3 WorldToScreenPoint(const render::Camera& camera, const Vector3& world);
    static Ray ScreenPointToRay(const render::Camera& camera, const Vector2& screen);

    // --- assets ---
    /// The asset kinds fields load (nullptr while the renderer is absent: such fields refuse content values).
    static const std::type_info* SpriteKind();
    static const std::type_info* TextureKind();
    static const std::type_info* MaterialKind();
    static render::Sprite* AsSprite(Object* object);
    static render::Texture2D* AsTexture(Object* object);
    static render::Material* AsMaterial(Object* object);
    static Object* AsObject(render::Sprite* sprite);
    static Object* AsObject(render::Texture2D* texture);
    static Object* AsObject(render::Material* material);
    /// False (info untouched) for a missing sprite.
    static bool DescribeSprite(const render::Sprite* sprite, SpriteInfo& info);
    /// Width and height in pixels (0 for none).
    static Vector2 TextureSize(const render::Texture2D* texture);
    /// The interface default material ("Default UI Material"), or nullptr while the renderer is absent.
    static render::Material* DefaultMaterial();
    /// The texture holding `font`'s glyph atlas, brought up to date with its texels.
    static render::Texture2D* FontTexture(Font& font);
    /// A material drawing `font`'s atlas texture, made once per font.
    static render::Material* FontMaterial(Font& font);

    // --- drawing ---
    /// Hands this frame's canvases to the renderer (overlay canvases after the cameras, camera canvases after
    /// their camera, world canvases with the cameras that see them).
    static void Submit(const std::vector<CanvasDrawList>& canvases);
    /// The lists of the last Submit (tests read what would have been drawn).
    static const std::vector<CanvasDrawList>& LastSubmitted();

    /// Forgets per-run state (tests).
    static void Reset();
};

} // namespace engine::ui
