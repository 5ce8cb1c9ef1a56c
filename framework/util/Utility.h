#pragma once
/// The framework's static helpers, used by nearly every part of the game:
/// [objects]  copies of templates (by template or by path), activation and destruction, also as queued callbacks
/// [scenes]   look-up, additive loading and unloading with a completion callback
/// [coords]   world, screen, viewport and interface-canvas conversions through the main camera and default canvas
/// [time]     clamped frame times and the frame factor
/// [numbers]  random values, clamping and interpolation, a cubic Hermite curve, a direction angle
/// [text]     zero padding, thousands groups, colours from bytes and hexadecimal text
/// [paths]    file-name helpers and folder creation
/// [misc]     material copy, texture capture and vibration
///
/// Texts that may be "null" are empty strings here: an empty result stands for none.
/// Some answers look odd and are kept on purpose, each marked at its declaration ("deliberate").

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine::render {
class Camera;
class Material;
class RenderTexture;
class Texture2D;
}

class CameraBehaviour;
class CanvasBehaviour;

class Utility {
public:
    // ---------------------------------------------------------------------------------------------------------------
    // [objects] Every `Instantiate` returns the copy's transform, or none when the template is missing or is not a
    // scene object. Positions and rotations are world values; a missing parent places the copy at the top level of
    // the active scene. A path loads from the shipped resources; an empty path gives none.

    /// Copy under `parent`, keeping the template's own placement relative to it.
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::GameObject* original);
    /// Copy at the top level, at the template's own placement. Offered.
    static engine::Transform* Instantiate(const engine::GameObject* original);
    /// Loads any asset at `path`, then as (parent, template).
    static engine::Transform* Instantiate(engine::Transform* parent, const std::string& path);
    /// Loads any asset at `path`, then as (template).
    static engine::Transform* Instantiate(const std::string& path);
    /// Copy at `position` and `rotation` under `parent`.
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::GameObject* original,
                                          const engine::Vector3& position, const engine::Quaternion& rotation);
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, const engine::GameObject* original);
    static engine::Transform* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                          const engine::GameObject* original);
    /// Identity rotation.
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                          const engine::GameObject* original);
    static engine::Transform* Instantiate(const engine::Vector3& position, const engine::GameObject* original);
    /// Loads a scene-object template at `path`, then as above.
    static engine::Transform* Instantiate(const engine::Vector3& position, const std::string& path);
    static engine::Transform* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                          const std::string& path);
    /// Rotation from Euler angles in degrees. Offered.
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::GameObject* original,
                                          const engine::Vector3& position, const engine::Vector3& euler);
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                          const engine::Vector3& euler, const engine::GameObject* original);

    /// Nothing for none. Takes a pending `EnableBehaviour` off the object first (sets its `Enabled`, disables and
    /// destroys it), then activates the object when it is not active itself.
    static void Activate(engine::GameObject* object);
    /// `Activate` of its object. Offered.
    static void Activate(engine::Transform* transform);
    /// Deactivates the object when it is active itself; nothing for none.
    static void Deactivate(engine::GameObject* object);
    /// `Deactivate` of its object. Offered.
    static void Deactivate(engine::Transform* transform);
    /// Destroys the object (with its subtree) at the end of the frame; nothing for none.
    static void Destroy(engine::GameObject* object);
    /// Destroys the component only; nothing for none.
    static void Destroy(engine::Component* component);
    /// Destroys the transform's object. Offered.
    static void Destroy(engine::Transform* transform);
    /// Queued-callback form of `Activate`: w exactly a scene object, or exactly a plain transform (not an interface
    /// rectangle); anything else does nothing. l is ignored.
    static void ActivateCallback(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Queued-callback form of `Destroy`: w exactly a scene object destroys it; w any other component destroys that
    /// component only (deliberate); a transform cannot be removed (logged); none does nothing.
    static void DestroyCallback(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// False for none; otherwise the object's own active flag, whatever `inHierarchy` asks (deliberate: an object
    /// active itself under an inactive parent answers true).
    static bool IsActive(const engine::GameObject* object, bool inHierarchy);
    /// Sets the object's layer, and every descendant's when `recursive`. Offered.
    static void SetLayerRecursive(engine::Transform* transform, int layer, bool recursive);
    /// A new material with the same shader and properties; none for none. Offered.
    static engine::render::Material* CopyMaterial(const engine::render::Material* material);
    /// True for none or a material named "Default UI Material". Offered.
    static bool IsDefaultMaterial(const engine::render::Material* material);
    /// A new RGBA texture of the render texture's size (no mipmaps) holding its pixels; the render texture is left as
    /// the active one (deliberate). None for none. Offered.
    static engine::render::Texture2D* CaptureTexture(engine::render::RenderTexture* renderTexture);

    // ---------------------------------------------------------------------------------------------------------------
    // [scenes] The open scenes are searched from the first upward. Callbacks get (w, l) as the callback convention.

    /// The first open scene with this build index; an invalid handle when none.
    static engine::Scene FindScene(int buildIndex);
    /// The first open scene with this name; an invalid handle when none or for an empty name. Offered.
    static engine::Scene FindScene(std::string_view name);
    /// The found scene is loaded; false for an empty name. Offered.
    static bool IsSceneLoaded(std::string_view name);
    static bool IsSceneLoaded(int buildIndex);
    /// The found scene's name ("" when none). Offered.
    static std::string SceneName(int buildIndex);
    /// Makes `scene` the active scene when it is loaded.
    static void SetActiveScene(engine::Scene scene);
    /// Loads the scene additively. Already loaded: calls back at once (a missing w becomes the scene) and returns
    /// true, or returns false without a callback. Otherwise starts the load and returns true; the callback runs once
    /// the load has completed, with the scene as w when none was given, through the application root's routines, so
    /// without an application root it never runs (deliberate).
    static bool LoadSceneAdditive(int buildIndex, const engine::Callback& callback, engine::BoxPtr wParam,
                                  engine::BoxPtr lParam);
    /// The same by name; an empty name returns false and does nothing. Offered.
    static bool LoadSceneAdditive(std::string_view name, const engine::Callback& callback, engine::BoxPtr wParam,
                                  engine::BoxPtr lParam);
    /// Unloads a loaded scene; the callback runs with w and l once the unload has completed, through the application
    /// root's routines (never without a root). A scene not loaded calls back at once.
    static void UnloadScene(engine::Scene scene, const engine::Callback& callback, engine::BoxPtr wParam,
                            engine::BoxPtr lParam);
    /// As `UnloadScene` for the loaded scene of that build index; a scene not loaded does nothing and never calls
    /// back (deliberate). Offered.
    static void UnloadScene(int buildIndex, const engine::Callback& callback, engine::BoxPtr wParam,
                            engine::BoxPtr lParam);

    // ---------------------------------------------------------------------------------------------------------------
    // [coords] The main camera is the camera of `CameraLocator::Main`; the default canvas is the play root's canvas.
    // Every form answers zero when a camera or canvas it needs is missing.

    /// The 2-D screen point of `world` through `camera`.
    static engine::Vector2 WorldToScreen(const engine::render::Camera* camera, const engine::Vector3& world);
    static engine::Vector2 WorldToScreen(const CameraBehaviour* camera, const engine::Vector3& world);
    static engine::Vector2 WorldToScreen(const engine::Vector3& world);
    /// The world point at screen (x, y) and depth z through `camera`.
    static engine::Vector3 ScreenToWorld(const engine::render::Camera* camera, const engine::Vector3& screen);
    /// Offered.
    static engine::Vector3 ScreenToWorld(const CameraBehaviour* camera, const engine::Vector3& screen);
    static engine::Vector3 ScreenToWorld(const engine::Vector3& screen);
    /// Offered.
    static engine::Vector3 WorldToViewport(const engine::render::Camera* camera, const engine::Vector3& world);
    /// Offered.
    static engine::Vector3 ViewportToWorld(const engine::render::Camera* camera, const engine::Vector3& viewport);
    /// The world point in the plane of the canvas rectangle under `screen`, seen through the canvas's camera; zero
    /// also when the point cannot be projected.
    static engine::Vector3 ScreenToCanvas(CanvasBehaviour* canvas, const engine::Vector2& screen);
    static engine::Vector3 ScreenToCanvas(const engine::Vector2& screen);
    /// `ScreenToCanvas` of the canvas at `WorldToScreen` of the camera.
    static engine::Vector3 WorldToCanvas(const engine::render::Camera* camera, CanvasBehaviour* canvas,
                                         const engine::Vector3& world);
    static engine::Vector3 WorldToCanvas(const CameraBehaviour* camera, CanvasBehaviour* canvas,
                                         const engine::Vector3& world);
    static engine::Vector3 WorldToCanvas(const engine::Vector3& world);
    /// Offered.
    static engine::Vector3 WorldToCanvas(const CameraBehaviour* camera, const engine::Vector3& world);
    /// Offered.
    static engine::Vector3 WorldToCanvas(CanvasBehaviour* canvas, const engine::Vector3& world);
    /// The screen point of `world` through the canvas's camera.
    static engine::Vector2 CanvasWorldToScreen(CanvasBehaviour* canvas, const engine::Vector3& world);
    /// Offered.
    static engine::Vector2 CanvasWorldToScreen(const engine::Vector3& world);

    // ---------------------------------------------------------------------------------------------------------------
    // [time]

    /// The unscaled frame time, capped at 1/60 s when `high`, else at 1/30 s.
    static float ClampedDeltaTime(bool high);
    /// The unscaled physics-step time, capped the same way.
    static float ClampedFixedDeltaTime(bool high);
    /// `value` capped the same way. Offered.
    static float ClampFrameDelta(float value, bool high);
    /// The share of a 60-per-second frame that the last frame took (scaled or `unscaled` time), capped at 1.
    /// Computed at most once per game-time value: later calls in the same frame, and calls while the time scale is 0,
    /// return the remembered factor whatever their argument (deliberate).
    static float FrameFactor(bool unscaled);

    // ---------------------------------------------------------------------------------------------------------------
    // [numbers]

    /// The text is not empty.
    static bool HasText(std::string_view text);
    /// The text parses as a 32-bit integer.
    static bool IsInt(std::string_view text);
    /// An integer, or digits with at most one "." and a "-" only in front; at least one digit. Offered.
    static bool IsNumber(std::string_view text);
    /// a / b; 0 when b is 0.
    static float SafeDivide(float a, float b);
    /// Offered.
    static float SafeDivide(std::int32_t a, std::int32_t b);
    /// 1 for true, 0 for false.
    static std::int32_t ToInt(bool flag);
    /// True when not 0.
    static bool ToBool(std::int32_t value);
    /// 1 shifted left by (layer AND 31); deliberate: -1 gives bit 31.
    static std::int32_t LayerBit(std::int32_t layer);
    /// `value` limited to [min(a, b), max(a, b)].
    static float Clamp(float a, float b, float value);
    static std::int32_t Clamp(std::int32_t a, std::int32_t b, std::int32_t value);
    /// min(a, b) <= value <= max(a, b).
    static bool InRange(float value, float a, float b);
    static bool InRange(std::int32_t value, std::int32_t a, std::int32_t b);
    /// from + (to - from) x t, t limited to [0, 1].
    static float LerpClamped(float from, float to, float t);
    /// The larger / smaller of x and y.
    static float MaxComponent(const engine::Vector2& v);
    static float MinComponent(const engine::Vector2& v);
    /// A uniform integer from a to b inclusive (a when b < a).
    static std::int32_t RandomRange(std::int32_t a, std::int32_t b);
    /// A uniform float between the smaller and the larger value.
    static float RandomRange(float a, float b);
    /// Between x and y. Offered.
    static float RandomRange(const engine::Vector2& range);
    /// A uniform integer from x to y inclusive, both truncated toward zero. Offered.
    static std::int32_t RandomRangeInt(const engine::Vector2& range);
    /// True when a uniform integer 0-99 is below `percent` (a float percent truncated toward zero). Offered.
    static bool RandomChance(float percent);
    static bool RandomChance(std::int32_t percent);
    /// A magnitude drawn between a and b (0 and b), negated half of the time.
    static float RandomSigned(float a, float b);
    static float RandomSigned(float b);
    static std::int32_t RandomSigned(std::int32_t a, std::int32_t b);
    static std::int32_t RandomSigned(std::int32_t b);
    /// The cubic Hermite curve from p0 (tangent m0) to p1 (tangent m1); exactly p0 at t = 0 and p1 at t = 1. Offered.
    static float Hermite(float p0, float m0, float p1, float m1, float t);
    static engine::Vector2 Hermite(const engine::Vector2& p0, const engine::Vector2& m0, const engine::Vector2& p1,
                                   const engine::Vector2& m1, float t);
    static engine::Vector3 Hermite(const engine::Vector3& p0, const engine::Vector3& m0, const engine::Vector3& p1,
                                   const engine::Vector3& m1, float t);
    /// The direction angle in radians from (x1, y1) to (x2, y2), growing clockwise from the negative x axis, in
    /// [0, 2 pi): (1, 0) gives pi, (0, 1) pi/2, (-1, 0) 0, (0, -1) 3 pi/2. Equal points give 0.
    static float Angle(float x1, float y1, float x2, float y2);
    static float Angle(const engine::Vector2& from, const engine::Vector2& to);
    /// The same for a direction; a zero direction gives 0. Offered.
    static float Angle(const engine::Vector2& direction);
    static float Angle(float dx, float dy);

    // ---------------------------------------------------------------------------------------------------------------
    // [text]

    /// The text with "0"s put in front up to `width` characters; a longer text is not cut.
    static std::string ZeroPad(std::string_view text, std::int32_t width);
    /// The decimal text of `value`, padded; deliberate: a negative number pads before its "-" ("0-5").
    static std::string ZeroPad(std::int32_t value, std::int32_t width);
    /// The decimal text of `value` rounded down to an integer, padded. Offered.
    static std::string ZeroPad(float value, std::int32_t width);
    /// The magnitude grouped by 3 with ",", "-" in front for a negative value: "1,000", "-2,147,483,648".
    static std::string FormatThousands(std::int32_t value);
    /// Groups of `group` characters from the right end joined with ","; a group of 0 or less leaves the text as it
    /// is. Offered.
    static std::string FormatThousands(std::string_view text, std::int32_t group);
    /// Boxed integers and floats as their numeric forms; any other value's text grouped by 3; none gives "". Offered.
    static std::string FormatThousands(const engine::BoxPtr& value);
    /// The value rounded to two decimals (halves to even), its whole part grouped by 3; below a magnitude of 100 the
    /// two decimals follow when they are not zero: 12.5 gives "12.50", 1234.5 "1,234", 2.05 "2.05". Offered.
    static std::string FormatThousands(float value);
    /// The colour with alpha replaced; an alpha below 0 becomes 0, with no upper limit.
    static engine::Color WithAlpha(const engine::Color& color, float alpha);
    /// (r / 255, g / 255, b / 255, alpha).
    static engine::Color ColorFromBytes(std::int32_t r, std::int32_t g, std::int32_t b, float alpha);
    /// Red, green and blue from six upper-case hexadecimal digits; empty text gives (0, 0, 0, 0), one character
    /// (0, 0, 0, alpha); missing pairs give 0. Deliberate: lower-case digits read as 0. Offered.
    static engine::Color ColorFromHex(std::string_view text, float alpha);
    /// First digit x 16 + second; one character: its value; empty: 0. Offered.
    static std::int32_t HexValue(std::string_view text);
    /// "0"-"9" give 0-9, "A"-"F" 10-15; anything else (lower case included, deliberately) 0. Offered.
    static std::int32_t HexDigitValue(std::string_view digit);
    /// 1-15 give "1"-"9" and "A"-"F"; any other value "0". Offered.
    static std::string HexDigit(std::int32_t value);

    // ---------------------------------------------------------------------------------------------------------------
    // [paths] All offered. Backslashes count as "/"; results use "/". An empty path gives "".

    /// The part after the last "/".
    static std::string FileName(std::string_view path);
    /// The path without its file name, keeping the final "/".
    static std::string DirectoryName(std::string_view path);
    /// The text before the first "?" split at "."; its last part in lower case. Deliberate: a text without "."
    /// gives the whole text in lower case.
    static std::string FileExtension(std::string_view path);
    /// The file name without its final "." and extension (when it has a "." and a non-empty extension).
    static std::string FileNameWithoutExtension(std::string_view path);
    /// Creates every missing folder along `path` ("file://" removed; ".." parts are walked, not created).
    static void CreateDirectories(std::string_view path);

    // ---------------------------------------------------------------------------------------------------------------
    // [misc]

    /// Vibrates for `milliseconds`; reads no settings switch. Offered.
    static void Vibrate(std::int64_t milliseconds);
};
