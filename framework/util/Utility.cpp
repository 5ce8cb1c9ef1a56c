/*
 * Gathers the static helpers for copying and switching objects, loading scenes, converting
 * coordinates, timing, numbers, text, colours and paths. Most overloads only reorder or convert
 * arguments and end in one worker form, so a change of behaviour belongs in that form. Missing
 * objects, cameras and scenes are mostly answered with null, zero or an empty handle instead of an
 * error. Scene loads and unloads hand their waiting to the application root, which calls back
 * later. The frame factor is remembered between calls and is cleared by an engine system when a
 * run is reset.
 */
#include "framework/util/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/TextForm.h"
#include "engine/core/Time.h"
#include "engine/core/Instantiate.h"
#include "engine/core/math/MathUtil.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraLocator.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/lifetime/EnableBehaviour.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/util/AndroidVibrator.h"
#include "framework/util/FrameTimes.h"

namespace {

// FrameFactor's memory: the game time of the last computation and its factor. A new run starts from 0 again.
float g_frameFactorTime = 0.0f;
// Stored without the cap; FrameFactor limits it to 1 on the way out.
float g_frameFactor = 0.0f;

class FrameFactorRunState final : public engine::EngineSystem {
public:
    // The time must go back together with the factor: with 300 seconds left over, FrameFactor
    // would repeat the old factor until the new run's clock had passed 300.
    void Reset() override {
        g_frameFactorTime = 0.0f;
        g_frameFactor = 0.0f;
    }
};
FrameFactorRunState g_runStateSystem;
const engine::Engine::SystemRegistration g_runState(&g_runStateSystem, 100);

constexpr float kPi = 3.14159265f;  // single precision, as the angle's table values are

engine::Transform* TransformOf(engine::GameObject* object) { return object ? object->Transform() : nullptr; }

// An asset of another type, like a null one, becomes null, which the Instantiate forms answer with
// null.
const engine::GameObject* AsTemplate(engine::Object* asset) { return dynamic_cast<const engine::GameObject*>(asset); }

engine::render::Camera* MainCamera() {
    CameraBehaviour* rig = CameraLocator::Main();
    return rig ? rig->Camera() : nullptr;
}

engine::render::Camera* CameraOf(const CameraBehaviour* rig) { return rig ? rig->Camera() : nullptr; }

// Goes from the canvas to its rig and on to the engine camera; a gap at either step gives null.
engine::render::Camera* CanvasCamera(CanvasBehaviour* canvas) { return canvas ? CameraOf(canvas->Camera()) : nullptr; }

// Changes ASCII letters only and so does not depend on the locale; the bytes of other characters
// pass through as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Replaces one character by one, so the length stays the same; DirectoryName counts on that.
std::string Slashed(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// A float truncated toward zero as C-style casts do, but saturating at the 32-bit limits (NaN gives 0) instead of
// leaving an out-of-range value undefined.
std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // As a float this constant is 2147483648, so any value that gets past both tests fits the cast
    // below.
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// A comma goes in wherever the number of characters still to come is a multiple of `group`:
// "1234567" by 3 has 6 left at the second character and 3 left at the fifth, giving "1,234,567".
// `group` must not be 0, because it divides. A sign would be counted like a digit, so the int and
// float forms keep it out and put it in front afterwards.
std::string GroupDigits(std::string_view text, std::size_t group) {
    std::string out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % group == 0) out += ',';
        out += text[i];
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// [objects]

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::GameObject* original) {
    // The parent forms without a position end here; a null template is stopped before it reaches
    // the engine.
    if (!original) return nullptr;
    return TransformOf(engine::Instantiate(original, parent));
}

engine::Transform* Utility::Instantiate(const engine::GameObject* original) {
    // The typed null selects the form with a parent, here meaning no parent.
    return Instantiate(static_cast<engine::Transform*>(nullptr), original);
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const std::string& path) {
    if (path.empty()) return nullptr;
    // The asset is loaded without a type and then checked, so a path that leads to something other
    // than a game object gives null.
    return Instantiate(parent, AsTemplate(engine::Resources::Load(path)));
}

engine::Transform* Utility::Instantiate(const std::string& path) {
    return Instantiate(static_cast<engine::Transform*>(nullptr), path);
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::GameObject* original,
                                        const engine::Vector3& position, const engine::Quaternion& rotation) {
    // The forms with a position end here, whatever the order of their arguments; the null test
    // covers them all, including a path whose asset did not load.
    if (!original) return nullptr;
    return TransformOf(engine::Instantiate(original, position, rotation, parent));
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                        const engine::Quaternion& rotation, const engine::GameObject* original) {
    return Instantiate(parent, original, position, rotation);
}

engine::Transform* Utility::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        const engine::GameObject* original) {
    return Instantiate(nullptr, original, position, rotation);
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                        const engine::GameObject* original) {
    // The identity rotation is passed explicitly, so the copy does not use a rotation taken from
    // the template.
    return Instantiate(parent, original, position, engine::Quaternion::Identity());
}

engine::Transform* Utility::Instantiate(const engine::Vector3& position, const engine::GameObject* original) {
    return Instantiate(nullptr, original, position, engine::Quaternion::Identity());
}

engine::Transform* Utility::Instantiate(const engine::Vector3& position, const std::string& path) {
    return Instantiate(position, engine::Quaternion::Identity(), path);
}

engine::Transform* Utility::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        const std::string& path) {
    if (path.empty()) return nullptr;
    // The typed load picks the overload that takes a template; from there the call ends in the
    // shared worker.
    return Instantiate(position, rotation, engine::Resources::Load<engine::GameObject>(path));
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::GameObject* original,
                                        const engine::Vector3& position, const engine::Vector3& euler) {
    // The angles become a quaternion here, so the worker deals with one kind of rotation.
    return Instantiate(parent, original, position, engine::Quaternion::Euler(euler));
}

engine::Transform* Utility::Instantiate(engine::Transform* parent, const engine::Vector3& position,
                                        const engine::Vector3& euler, const engine::GameObject* original) {
    return Instantiate(parent, original, position, engine::Quaternion::Euler(euler));
}

void Utility::Activate(engine::GameObject* object) {
    if (!object) return;
    // A pending EnableBehaviour could still hide the object later: it goes first, and its flag says "shown".
    if (EnableBehaviour* pending = object->GetComponent<EnableBehaviour>()) {
        pending->Enabled = true;
        // Switched off as well as destroyed, so that it stays quiet while its removal is pending.
        pending->SetEnabled(false);
        engine::Destroy(pending);
    }
    // Only the object's own flag is tested and set; under an inactive parent the object stays
    // hidden.
    if (!object->ActiveSelf()) object->SetActive(true);
}

void Utility::Activate(engine::Transform* transform) {
    if (transform) Activate(transform->GameObject());
}

void Utility::Deactivate(engine::GameObject* object) {
    // Unlike Activate, this leaves an EnableBehaviour on the object alone.
    if (object && object->ActiveSelf()) object->SetActive(false);
}

void Utility::Deactivate(engine::Transform* transform) {
    if (transform) Deactivate(transform->GameObject());
}

void Utility::Destroy(engine::GameObject* object) {
    if (object) engine::Destroy(object);
}

void Utility::Destroy(engine::Component* component) {
    if (component) engine::Destroy(component);
}

void Utility::Destroy(engine::Transform* transform) {
    // A transform stands for its whole object, so the object goes, whereas the component form
    // removes just that component. The overload is chosen by the pointer's declared type.
    if (transform) Destroy(transform->GameObject());
}

// Has the two-box shape of a callback, so that it can be stored and run as one; the second box is
// not used. The object or transform is taken from the first box by exact type, and other types do
// nothing.
void Utility::ActivateCallback(engine::BoxPtr wParam, engine::BoxPtr) {
    if (engine::Box::IsExactly<engine::GameObject>(wParam)) Activate(engine::Box::As<engine::GameObject>(wParam));
    else if (engine::Box::IsExactly<engine::Transform>(wParam)) Activate(engine::Box::As<engine::Transform>(wParam));
}

// Removes what the first box holds. The order of the tests matters: the transform case comes
// before the general component case, so a transform is logged and left in place rather than passed
// on for removal.
void Utility::DestroyCallback(engine::BoxPtr wParam, engine::BoxPtr) {
    if (engine::Box::IsExactly<engine::GameObject>(wParam)) {
        Destroy(engine::Box::As<engine::GameObject>(wParam));
    } else if (engine::Box::Is<engine::Transform>(wParam)) {
        engine::Log::Warning("DestroyCallback: a transform cannot be removed from its object: " +
                             engine::Box::ToString(wParam));
    } else if (engine::Box::Is<engine::Component>(wParam)) {
        Destroy(engine::Box::As<engine::Component>(wParam));
    }
}

// A null object counts as inactive. An object switched on under an inactive parent answers true
// for either value of `inHierarchy`.
bool Utility::IsActive(const engine::GameObject* object, bool inHierarchy) {
    if (!object) return false;
    // Deliberate: the own flag decides even when the hierarchy is asked for.
    return (inHierarchy && object->ActiveInHierarchy()) || object->ActiveSelf();
}

// Sets the transform's own object first and then goes down through its children, depth first. A
// transform without an object ends its branch. Without `recursive` the children keep their layers.
void Utility::SetLayerRecursive(engine::Transform* transform, int layer, bool recursive) {
    if (!transform || !transform->GameObject()) return;
    transform->GameObject()->SetLayer(layer);
    if (!recursive) return;
    for (int i = 0; i < transform->ChildCount(); ++i) SetLayerRecursive(transform->GetChild(i), layer, true);
}

engine::render::Material* Utility::CopyMaterial(const engine::render::Material* material) {
    return material ? engine::render::Material::Copy(*material) : nullptr;
}

bool Utility::IsDefaultMaterial(const engine::render::Material* material) {
    // No material counts as the default one. The test is on the exact name, so a copy under
    // another name is treated as custom.
    return !material || material->Name() == "Default UI Material";
}

engine::render::Texture2D* Utility::CaptureTexture(engine::render::RenderTexture* renderTexture) {
    if (!renderTexture) return nullptr;
    const int width = renderTexture->Width();
    const int height = renderTexture->Height();
    engine::render::Texture2D* texture =
        engine::render::Texture2D::Create(width, height, false, engine::render::TextureFormat::RGBA32);
    // Deliberate: the render texture stays the active read source afterwards.
    engine::render::RenderTexture::SetActive(renderTexture);
    // Tested only after the source was switched, so the render texture becomes active even when no
    // texture could be made.
    if (!texture) return nullptr;
    // Reads from the active render texture, which is why it has to be activated first.
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    return texture;
}

// ---------------------------------------------------------------------------------------------------------------------
// [scenes]

engine::Scene Utility::FindScene(int buildIndex) {
    // The first match wins. A scene found here may still be loading, so callers that need it ready
    // test IsLoaded on the result.
    for (int i = 0; i < engine::Scenes::Count(); ++i) {
        const engine::Scene scene = engine::Scenes::At(i);
        if (scene.BuildIndex() == buildIndex) return scene;
    }
    return {};
}

engine::Scene Utility::FindScene(std::string_view name) {
    // An empty name never matches, not even a scene that has no name itself.
    if (name.empty()) return {};
    for (int i = 0; i < engine::Scenes::Count(); ++i) {
        const engine::Scene scene = engine::Scenes::At(i);
        if (scene.Name() == name) return scene;
    }
    return {};
}

bool Utility::IsSceneLoaded(std::string_view name) {
    if (name.empty()) return false;
    // A scene that is not in the list comes back as the empty handle, whose own loaded state is
    // then the answer.
    return FindScene(name).IsLoaded();
}

bool Utility::IsSceneLoaded(int buildIndex) { return FindScene(buildIndex).IsLoaded(); }

std::string Utility::SceneName(int buildIndex) { return FindScene(buildIndex).Name(); }

void Utility::SetActiveScene(engine::Scene scene) {
    // A scene that is not loaded leaves the active scene as it was.
    if (scene.IsLoaded()) engine::Scenes::SetActive(scene);
}

namespace {

// The shared tail of both LoadSceneAdditive forms, once the scene has been looked up and, when needed, asked for.
bool CallBackWhenLoaded(engine::Scene scene, const engine::Ref<engine::AsyncOperation>& operation,
                        const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam) {
    // Nobody waits for the load, so there is nothing to hand to the application root.
    if (!callback) return true;
    // A caller that gave no first argument receives the scene itself in its place.
    if (!wParam) wParam = engine::Box::Of(scene);
    // Deliberate: without an application root the load runs but nobody is called back.
    if (ApplicationBehaviour* root = ApplicationBehaviourBase::Get())
        root->Coroutine(operation, callback, std::move(wParam), std::move(lParam));
    // True says that the load was asked for, not that it has finished.
    return true;
}

} // namespace

bool Utility::LoadSceneAdditive(int buildIndex, const engine::Callback& callback, engine::BoxPtr wParam,
                                engine::BoxPtr lParam) {
    const engine::Scene found = FindScene(buildIndex);
    if (found.IsLoaded()) {
        // Deliberate: an already loaded scene without a callback answers false.
        if (!callback) return false;
        // An already loaded scene calls back before this method returns, so callers must be ready
        // for the callback to run inside the call.
        callback(wParam ? wParam : engine::Box::Of(found), lParam);
        return true;
    }
    const engine::Ref<engine::AsyncOperation> operation =
        engine::Scenes::LoadAsync(buildIndex, engine::LoadMode::Additive);
    // The scene is looked up again because `found` was taken before the request; the new handle
    // becomes the callback's default first argument.
    return CallBackWhenLoaded(FindScene(buildIndex), operation, callback, std::move(wParam), std::move(lParam));
}

bool Utility::LoadSceneAdditive(std::string_view name, const engine::Callback& callback, engine::BoxPtr wParam,
                                engine::BoxPtr lParam) {
    // An empty name starts no load and calls nobody back.
    if (name.empty()) return false;
    const engine::Scene found = FindScene(name);
    if (found.IsLoaded()) {
        if (!callback) return false;
        callback(wParam ? wParam : engine::Box::Of(found), lParam);
        return true;
    }
    // From here on the name form works as the index form does, down to the second lookup after the
    // request.
    const engine::Ref<engine::AsyncOperation> operation = engine::Scenes::LoadAsync(name, engine::LoadMode::Additive);
    return CallBackWhenLoaded(FindScene(name), operation, callback, std::move(wParam), std::move(lParam));
}

void Utility::UnloadScene(engine::Scene scene, const engine::Callback& callback, engine::BoxPtr wParam,
                          engine::BoxPtr lParam) {
    if (!scene.IsLoaded()) {
        // Nothing is left to unload, so the callback runs at once, inside the call.
        if (callback) callback(wParam, lParam);
        return;
    }
    // The arguments go on exactly as given; unlike a load, an unload does not put the scene in
    // place of a missing first argument.
    const engine::Ref<engine::AsyncOperation> operation = engine::Scenes::UnloadAsync(scene);
    // Deliberate: without an application root the unload runs but nobody is called back.
    if (ApplicationBehaviour* root = ApplicationBehaviourBase::Get())
        root->Coroutine(operation, callback, std::move(wParam), std::move(lParam));
}

void Utility::UnloadScene(int buildIndex, const engine::Callback& callback, engine::BoxPtr wParam,
                          engine::BoxPtr lParam) {
    const engine::Scene scene = FindScene(buildIndex);
    // Deliberate: unlike the handle form, a scene that is not loaded is no reason to call back.
    if (scene.IsLoaded()) UnloadScene(scene, callback, std::move(wParam), std::move(lParam));
}

// ---------------------------------------------------------------------------------------------------------------------
// [coords]

engine::Vector2 Utility::WorldToScreen(const engine::render::Camera* camera, const engine::Vector3& world) {
    if (!camera) return {};
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    // The depth is dropped, so a point cannot be turned back into the world from this result
    // alone.
    return {p.x, p.y};
}

engine::Vector2 Utility::WorldToScreen(const CameraBehaviour* camera, const engine::Vector3& world) {
    return WorldToScreen(CameraOf(camera), world);
}

// The forms without a camera use the main rig's camera, looked up anew on each call.
engine::Vector2 Utility::WorldToScreen(const engine::Vector3& world) { return WorldToScreen(MainCamera(), world); }

// A missing camera gives the world origin, which the result alone does not tell apart from a real
// point; callers that care must check the camera first.
engine::Vector3 Utility::ScreenToWorld(const engine::render::Camera* camera, const engine::Vector3& screen) {
    return camera ? camera->ScreenToWorldPoint(screen) : engine::Vector3::Zero();
}

engine::Vector3 Utility::ScreenToWorld(const CameraBehaviour* camera, const engine::Vector3& screen) {
    return ScreenToWorld(CameraOf(camera), screen);
}

engine::Vector3 Utility::ScreenToWorld(const engine::Vector3& screen) { return ScreenToWorld(MainCamera(), screen); }

engine::Vector3 Utility::WorldToViewport(const engine::render::Camera* camera, const engine::Vector3& world) {
    return camera ? camera->WorldToViewportPoint(world) : engine::Vector3::Zero();
}

engine::Vector3 Utility::ViewportToWorld(const engine::render::Camera* camera, const engine::Vector3& viewport) {
    return camera ? camera->ViewportToWorldPoint(viewport) : engine::Vector3::Zero();
}

// Finds the world point on the canvas rectangle that lies under a screen position, as seen by the
// canvas's own camera. Zero stands for failure at any step: no canvas, no camera, no rectangle or
// no hit.
engine::Vector3 Utility::ScreenToCanvas(CanvasBehaviour* canvas, const engine::Vector2& screen) {
    engine::render::Camera* camera = CanvasCamera(canvas);
    // Covers a null canvas too, since CanvasCamera gives null for one; the canvas may be used
    // below only because of this.
    if (!camera) return engine::Vector3::Zero();
    engine::ui::RectTransform* rect = canvas->Transform();
    if (!rect) return engine::Vector3::Zero();
    engine::Vector3 world;
    if (!engine::ui::RectUtility::ScreenPointToWorldPoint(*rect, screen, camera, world)) return engine::Vector3::Zero();
    return world;
}

engine::Vector3 Utility::ScreenToCanvas(const engine::Vector2& screen) {
    return ScreenToCanvas(InterfaceLoader::Canvas(), screen);
}

// Goes by way of screen pixels: `camera` projects the world point onto the screen, then the
// canvas's own camera carries that pixel onto the canvas. The two cameras may differ.
engine::Vector3 Utility::WorldToCanvas(const engine::render::Camera* camera, CanvasBehaviour* canvas,
                                       const engine::Vector3& world) {
    // The camera has to be tested here: WorldToScreen would answer (0, 0) for a missing one, and
    // ScreenToCanvas would take that for a real pixel.
    if (!camera || !canvas) return engine::Vector3::Zero();
    return ScreenToCanvas(canvas, WorldToScreen(camera, world));
}

engine::Vector3 Utility::WorldToCanvas(const CameraBehaviour* camera, CanvasBehaviour* canvas,
                                       const engine::Vector3& world) {
    return WorldToCanvas(CameraOf(camera), canvas, world);
}

engine::Vector3 Utility::WorldToCanvas(const engine::Vector3& world) {
    return WorldToCanvas(MainCamera(), InterfaceLoader::Canvas(), world);
}

engine::Vector3 Utility::WorldToCanvas(const CameraBehaviour* camera, const engine::Vector3& world) {
    return WorldToCanvas(CameraOf(camera), InterfaceLoader::Canvas(), world);
}

engine::Vector3 Utility::WorldToCanvas(CanvasBehaviour* canvas, const engine::Vector3& world) {
    return WorldToCanvas(MainCamera(), canvas, world);
}

// The way back from the canvas to the screen: it uses the canvas's camera, not the main one,
// because the point lies on the canvas.
engine::Vector2 Utility::CanvasWorldToScreen(CanvasBehaviour* canvas, const engine::Vector3& world) {
    return WorldToScreen(CanvasCamera(canvas), world);
}

engine::Vector2 Utility::CanvasWorldToScreen(const engine::Vector3& world) {
    return CanvasWorldToScreen(InterfaceLoader::Canvas(), world);
}

// ---------------------------------------------------------------------------------------------------------------------
// [time]

float Utility::ClampFrameDelta(float value, bool high) {
    // `high` means the higher frame rate and so the smaller cap: a delta of 0.05 becomes about
    // 0.0167 with it and about 0.0333 without. Shorter deltas pass unchanged, and there is no
    // lower limit.
    return std::min(value, high ? FrameTimes::High : FrameTimes::Low);
}

// Starts from the unscaled delta, so slowing or stopping game time does not change the result.
float Utility::ClampedDeltaTime(bool high) { return ClampFrameDelta(engine::Time::UnscaledDeltaTime(), high); }

float Utility::ClampedFixedDeltaTime(bool high) {
    return ClampFrameDelta(engine::Time::FixedUnscaledDeltaTime(), high);
}

// Says how much of one target frame the last frame took, at most 1, for steps tuned per frame.
// With a target of 60, a delta of 1/120 gives 0.5, 1/60 gives 1 and 1/30 would give 2 but is
// returned as 1.
float Utility::FrameFactor(bool unscaled) {
    const float now = static_cast<float>(engine::Time::GameTime());
    // Computed once for a given game time and then reused, so `unscaled` counts only in the call
    // that computes. While game time stands still, the last factor stays.
    if (now > g_frameFactorTime) {
        const int target = engine::platform::Application::TargetFrameRate();
        // A target of -1 sets no rate, and 60 frames per second stands in for it.
        const float fps = target == -1 ? 1.0f / FrameTimes::High : static_cast<float>(target);
        g_frameFactor = fps * (unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
        g_frameFactorTime = now;
    }
    return std::min(g_frameFactor, 1.0f);
}

// ---------------------------------------------------------------------------------------------------------------------
// [numbers]

bool Utility::HasText(std::string_view text) { return !text.empty(); }

bool Utility::IsInt(std::string_view text) {
    int value = 0;
    // The parsed value is thrown away; the question is only whether the text parses as an int.
    return !text.empty() && engine::TextForm::TryParse(text, value);
}

// Accepts integers and plain decimals: "-1.5" and ".5" pass, while "1.2.3" and "5-" do not.
bool Utility::IsNumber(std::string_view text) {
    if (text.empty()) return false;
    // A shortcut only: a run of digits too long for an int fails here but still passes the
    // character test below.
    if (IsInt(text)) return true;
    int dots = 0;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.') ++dots;
        else if (c != '-' || i != 0) return false;
    }
    // At least one digit: "-", "." and "-." are not numbers, whatever the character test says.
    return dots <= 1 && digit;
}

// Only an exact zero is caught; a tiny divisor still gives a huge result.
float Utility::SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

float Utility::SafeDivide(std::int32_t a, std::int32_t b) {
    // Both sides become floats before dividing, so 1 / 2 gives 0.5 and not 0.
    return b == 0 ? 0.0f : static_cast<float>(a) / static_cast<float>(b);
}

std::int32_t Utility::ToInt(bool flag) { return flag ? 1 : 0; }

bool Utility::ToBool(std::int32_t value) { return value != 0; }

std::int32_t Utility::LayerBit(std::int32_t layer) {
    // The shift is done unsigned and limited to 0 to 31, which keeps it defined for any input:
    // layer 8 gives 256, layer 31 gives the sign bit, and 32 wraps round to layer 0.
    return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(layer) & 31u));
}

// The value comes last and the limits may come in either order: Clamp(10, 0, 12) gives 10. Sorting
// them first is needed because std::clamp is undefined when the lower limit is above the upper
// one.
float Utility::Clamp(float a, float b, float value) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

std::int32_t Utility::Clamp(std::int32_t a, std::int32_t b, std::int32_t value) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// Here the value comes first, unlike in Clamp. Both ends count as inside, and their order does not
// matter.
bool Utility::InRange(float value, float a, float b) { return std::min(a, b) <= value && value <= std::max(a, b); }

bool Utility::InRange(std::int32_t value, std::int32_t a, std::int32_t b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// `t` is limited, so the result does not run past either end: from 10 to 20 with t = 1.5 gives 20.
float Utility::LerpClamped(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

float Utility::MaxComponent(const engine::Vector2& v) { return std::max(v.x, v.y); }

float Utility::MinComponent(const engine::Vector2& v) { return std::min(v.x, v.y); }

std::int32_t Utility::RandomRange(std::int32_t a, std::int32_t b) {
    // b + 1 would overflow at the top of the range; the inclusive draw covers that one case.
    if (b == std::numeric_limits<std::int32_t>::max()) return engine::Random::RangeInclusive(a, b);
    // The engine's draw leaves out its upper end, so adding 1 makes `b` possible: (1, 3) draws
    // from 1, 2 and 3.
    return engine::Random::Range(a, b + 1);
}

float Utility::RandomRange(float a, float b) { return engine::Random::Range(a, b); }

float Utility::RandomRange(const engine::Vector2& range) { return RandomRange(range.x, range.y); }

std::int32_t Utility::RandomRangeInt(const engine::Vector2& range) {
    // Both ends are cut toward zero before drawing: (1.9, 3.9) draws from 1 to 3.
    return RandomRange(TruncateToInt(range.x), TruncateToInt(range.y));
}

// The fraction is dropped, so 0.9 percent counts as 0 and never succeeds.
bool Utility::RandomChance(float percent) { return RandomChance(TruncateToInt(percent)); }

// The draw is one of 0 to 99: 30 succeeds for 0 to 29, which is 30 in 100. A percent of 0 or less
// never succeeds, and 100 or more always does.
bool Utility::RandomChance(std::int32_t percent) { return engine::Random::Range(0, 100) < percent; }

// `a` and `b` limit the magnitude, and a second draw picks the sign with even odds: (2, 5) gives a
// value from 2 to 5 or from -5 to -2, and nothing in between. Each call takes two draws from the
// generator, which matters where a random sequence must repeat.
float Utility::RandomSigned(float a, float b) {
    const float magnitude = RandomRange(a, b);
    return engine::Random::Range(0, 100) < 50 ? -magnitude : magnitude;
}

float Utility::RandomSigned(float b) { return RandomSigned(0.0f, b); }

std::int32_t Utility::RandomSigned(std::int32_t a, std::int32_t b) {
    const std::int32_t magnitude = RandomRange(a, b);
    return engine::Random::Range(0, 100) < 50 ? -magnitude : magnitude;
}

// Zero has no sign, so it comes up more often than its neighbours: with b = 3 it has a chance of 1
// in 4, while each of the values from -3 to 3 other than 0 has 1 in 8.
std::int32_t Utility::RandomSigned(std::int32_t b) { return RandomSigned(0, b); }

// Cubic curve from `p0` to `p1` that leaves with slope `m0` and arrives with slope `m1`. With both
// slopes 0, from 0 to 10 at t = 0.5, it gives 30 * 0.25 - 20 * 0.125 = 5. `t` is not limited, so
// values outside 0 to 1 continue the curve beyond its ends.
float Utility::Hermite(float p0, float m0, float p1, float m1, float t) {
    // The ends are returned as given, because the polynomial could miss `p1` by a rounding error.
    if (t == 0.0f) return p0;
    if (t == 1.0f) return p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 + m0 * t + (3.0f * p1 - 3.0f * p0 - 2.0f * m0 - m1) * t2 + (2.0f * p0 - 2.0f * p1 + m0 + m1) * t3;
}

engine::Vector2 Utility::Hermite(const engine::Vector2& p0, const engine::Vector2& m0, const engine::Vector2& p1,
                                 const engine::Vector2& m1, float t) {
    // Each axis is its own curve over the same `t`.
    return {Hermite(p0.x, m0.x, p1.x, m1.x, t), Hermite(p0.y, m0.y, p1.y, m1.y, t)};
}

engine::Vector3 Utility::Hermite(const engine::Vector3& p0, const engine::Vector3& m0, const engine::Vector3& p1,
                                 const engine::Vector3& m1, float t) {
    return {Hermite(p0.x, m0.x, p1.x, m1.x, t), Hermite(p0.y, m0.y, p1.y, m1.y, t),
            Hermite(p0.z, m0.z, p1.z, m1.z, t)};
}

// The angle of a direction in radians, from 0 to just about 2 pi, measured from the negative x
// axis: (-1, 0) gives 0, (0, 1) gives pi / 2, (1, 0) gives pi and (0, -1) gives 3 pi / 2. This
// differs from atan2, so the two cannot be swapped without turning the result.
float Utility::Angle(float dx, float dy) {
    // A zero direction has no angle: 0, as equal points give.
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) return 0.0f;
    // Rounding can push the quotient slightly beyond 1, where acos would give NaN; the clamp
    // prevents that.
    const float a = std::acos(std::clamp(dx / length, -1.0f, 1.0f));
    // acos covers only half a turn, so the sign of `dy` picks the half: for (0, -1), a is pi / 2
    // and the result is 2 pi - pi / 2.
    return dy >= 0.0f ? kPi - a : 2.0f * kPi - (kPi - a);
}

float Utility::Angle(float x1, float y1, float x2, float y2) {
    if (x1 == x2 && y1 == y2) return 0.0f;
    // The direction runs from the first point to the second; swapping the points turns the angle
    // by half a turn.
    return Angle(x2 - x1, y2 - y1);
}

float Utility::Angle(const engine::Vector2& from, const engine::Vector2& to) {
    return Angle(from.x, from.y, to.x, to.y);
}

float Utility::Angle(const engine::Vector2& direction) { return Angle(direction.x, direction.y); }

// ---------------------------------------------------------------------------------------------------------------------
// [text]

std::string Utility::ZeroPad(std::string_view text, std::int32_t width) {
    std::string out(text);
    // Compared in signed 64 bits, so that a negative width means no padding instead of turning
    // into a huge unsigned number. Text that is already long enough is never cut: "7" to width 3
    // gives "007", while "1234" stays.
    if (static_cast<std::int64_t>(out.size()) < width)
        out.insert(0, static_cast<std::size_t>(width) - out.size(), '0');
    return out;
}

std::string Utility::ZeroPad(std::int32_t value, std::int32_t width) {
    return ZeroPad(engine::TextForm::ToText(value), width);
}

std::string Utility::ZeroPad(float value, std::int32_t width) {
    // Rounds down before padding, so 3.9 to width 2 gives "03".
    return ZeroPad(TruncateToInt(std::floor(value)), width);
}

std::string Utility::FormatThousands(std::int32_t value) {
    // The magnitude in 64 bits: the smallest 32-bit value has no 32-bit magnitude.
    const std::int64_t wide = value;
    const std::string digits = engine::TextForm::ToText(wide < 0 ? -wide : wide);
    // The sign goes on after grouping, so it does not count as a digit: -123456 gives "-123,456".
    return (value < 0 ? "-" : "") + GroupDigits(digits, 3);
}

std::string Utility::FormatThousands(std::string_view text, std::int32_t group) {
    // A group of 0 or less returns the text unchanged, which also keeps GroupDigits from dividing
    // by zero.
    if (text.empty() || group <= 0) return std::string(text);
    return GroupDigits(text, static_cast<std::size_t>(group));
}

std::string Utility::FormatThousands(const engine::BoxPtr& value) {
    if (!value) return "";
    // Matched by exact type, so an int or a float gets its own rules for sign and decimals; other
    // types are grouped by the characters of their text.
    if (value->IsExactly<std::int32_t>()) return FormatThousands(value->As<std::int32_t>());
    if (value->IsExactly<float>()) return FormatThousands(value->As<float>());
    return FormatThousands(value->ToString(), 3);
}

std::string Utility::FormatThousands(float value) {
    // Infinity and NaN have no digits to group and are returned as plain text.
    if (!std::isfinite(value)) return engine::TextForm::ToText(value);
    // Both parts come from the value rounded once, so 1.996 reads "2" and -0.5 reads "-0.50".
    const std::string rounded = engine::TextForm::Fixed(std::fabs(value), 2);
    const std::size_t dot = rounded.find('.');
    const std::string whole = rounded.substr(0, dot);
    const std::string decimals = dot == std::string::npos ? "00" : rounded.substr(dot + 1);
    std::string out = FormatThousands(whole, 3);
    // Decimals show only below 100 and only when they are not zero: 12.5 gives "12.50", 12 gives
    // "12", and 1234.56 gives "1,234", its decimals dropped after the rounding to two places.
    if (value != 0.0f && std::fabs(value) < 100.0f && decimals != "00") out += "." + decimals;
    // A small negative value such as -0.001 rounds to "0.00" and prints as "0"; the test keeps a
    // minus sign off it.
    const bool printsZero = out == "0";
    return (value < 0.0f && !printsZero ? "-" : "") + out;
}

engine::Color Utility::WithAlpha(const engine::Color& color, float alpha) {
    // Alpha is held at 0 or above but has no upper limit here.
    return {color.r, color.g, color.b, std::max(alpha, 0.0f)};
}

engine::Color Utility::ColorFromBytes(std::int32_t r, std::int32_t g, std::int32_t b, float alpha) {
    // The channels are bytes while alpha is already a fraction. Nothing is limited, so a channel
    // above 255 ends up above 1.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, alpha};
}

// Reads two hex digits per channel and fills missing channels with 0: "FF80" gives red 1, green
// 128 / 255 and blue 0. Characters after the sixth are ignored, so alpha always comes from the
// argument or, for empty text, is 0.
engine::Color Utility::ColorFromHex(std::string_view text, float alpha) {
    // Empty text means no colour at all and gives transparent black whatever `alpha` says; a
    // single character below gives black with the given alpha.
    if (text.empty()) return {0.0f, 0.0f, 0.0f, 0.0f};
    if (text.size() < 2) return {0.0f, 0.0f, 0.0f, alpha};
    const float r = static_cast<float>(HexValue(text.substr(0, 2))) / 255.0f;
    const float g = text.size() > 3 ? static_cast<float>(HexValue(text.substr(2, 2))) / 255.0f : 0.0f;
    const float b = text.size() >= 6 ? static_cast<float>(HexValue(text.substr(4, 2))) / 255.0f : 0.0f;
    return {r, g, b, alpha};
}

std::int32_t Utility::HexValue(std::string_view text) {
    if (text.empty()) return 0;
    // A single digit counts as itself and is not doubled: "F" is 15, not 255.
    if (text.size() == 1) return HexDigitValue(text);
    // "E4" gives 14 * 16 + 4 = 228; anything after the second character is ignored.
    return HexDigitValue(text.substr(0, 1)) * 16 + HexDigitValue(text.substr(1, 1));
}

std::int32_t Utility::HexDigitValue(std::string_view digit) {
    if (digit.size() != 1) return 0;
    const char c = digit[0];
    if (c >= '0' && c <= '9') return c - '0';
    // Deliberate: only upper-case letters are digits here.
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Other characters count as 0 without an error, so "e4" reads as 4.
    return 0;
}

std::string Utility::HexDigit(std::int32_t value) {
    // Zero and values outside a single digit both give "0"; the test also keeps the index inside
    // the digit text.
    if (value < 1 || value > 15) return "0";
    return std::string(1, "0123456789ABCDEF"[value]);
}

// ---------------------------------------------------------------------------------------------------------------------
// [paths]

std::string Utility::FileName(std::string_view path) {
    if (path.empty()) return "";
    const std::string slashed = Slashed(path);
    const std::size_t slash = slashed.rfind('/');
    // The part after the last slash of either kind: "a\b/c.png" gives "c.png", and a path that
    // ends in a slash gives an empty name.
    return slash == std::string::npos ? slashed : slashed.substr(slash + 1);
}

std::string Utility::DirectoryName(std::string_view path) {
    if (path.empty()) return "";
    const std::string slashed = Slashed(path);
    // Cuts the file name off the end and keeps the slash: "a/b/c.png" gives "a/b/", and a bare
    // name gives an empty text. The result has forward slashes even where the input had
    // backslashes.
    return slashed.substr(0, slashed.size() - FileName(slashed).size());
}

std::string Utility::FileExtension(std::string_view path) {
    if (path.empty()) return "";
    // The query is cut first, so that a "." inside it is not taken for the extension:
    // "Icon.PNG?v=1.2" gives "png".
    const std::string_view beforeQuery = path.substr(0, path.find('?'));
    const std::size_t dot = beforeQuery.rfind('.');
    // Deliberate: without a "." the whole text counts as the extension.
    return Lower(dot == std::string_view::npos ? beforeQuery : beforeQuery.substr(dot + 1));
}

std::string Utility::FileNameWithoutExtension(std::string_view path) {
    const std::string name = FileName(path);
    // The extension is read before any "?", so it is cut off there, query and all.
    const std::size_t dot = name.substr(0, name.find('?')).rfind('.');
    // A name without a "." or with nothing after it stays whole: "name." keeps its dot. The first
    // test is needed because FileExtension would return the whole name as the extension.
    if (dot == std::string::npos || FileExtension(name).empty()) return name;
    return name.substr(0, dot);
}

// Creates the missing folders of a path from the top down, since a folder needs its parent first.
// The last part becomes a folder too, so a path to a file has to go through DirectoryName
// beforehand. A failed creation is not reported, and the walk goes on.
void Utility::CreateDirectories(std::string_view path) {
    if (path.empty()) return;
    std::string clean(path);
    for (std::size_t at = clean.find("file://"); at != std::string::npos; at = clean.find("file://"))
        clean.erase(at, 7);
    clean = Slashed(clean);

    std::string built;
    std::size_t start = 0;
    bool first = true;
    // `start` may equal the length: a path ending in a slash has one last, empty part, and the
    // break below ends the walk there.
    while (start <= clean.size()) {
        const std::size_t slash = clean.find('/', start);
        const std::string part = clean.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A leading "/" gives an empty first part: the root, kept in front of what follows.
        built = first ? part : built + "/" + part;
        first = false;
        // ".." stays in the built path but is not created, and empty parts from the root or
        // doubled slashes are passed over. For "/data/../b" the folders tested are "/data" and
        // "/data/../b".
        if (part != ".." && !part.empty() && !engine::platform::Folders::Exists(built))
            engine::platform::Folders::Create(built);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// [misc]

void Utility::Vibrate(std::int64_t milliseconds) { AndroidVibrator::Vibrate(milliseconds); }
