#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Monotonic.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/Window.h"

namespace engine::render {

namespace {
struct RenderState {
    NullBackend null;
    GlBackend gl;
    bool useGl = false;
    RenderStats stats;
    RenderStats lastStats;
    std::string screenshot;
    double lastPresent = -1;
    std::vector<DrawVertex> particleVertices;
    std::vector<std::uint32_t> particleIndices;
};
RenderState& R() {
    static RenderState state;
    return state;
}

[[maybe_unused]] const bool g_registered = [] {
    Engine::AddSystem(&RenderSystem::Get(), 60);
    return true;
}();

/// One thing a camera draws: a sub-mesh with its material, or a particle system.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const ParticleSystem* particles = nullptr;
    Matrix4x4 model;
    float depth = 0;
};

PixelRect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.XMax())), y1 = static_cast<int>(std::lround(r.YMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

SceneLight CurrentLight() {
    SceneLight light;
    light.ambient = RenderSettings::AmbientLight();
    if (const Light* l = Light::Main()) {
        light.present = true;
        light.direction = l->Direction();
        light.color = l->Color() * l->Intensity();
    }
    return light;
}

bool InMask(const Camera& camera, const GameObject* object) {
    if (!object) return false;
    const int layer = object->Layer();
    return layer >= 0 && layer < 32 && ((camera.CullingMask() >> layer) & 1u);
}

bool InsideAny(const GameObject* object, const std::vector<const GameObject*>& roots) {
    if (roots.empty()) return false;
    for (const Transform* t = object ? object->Transform() : nullptr; t; t = t->Parent())
        if (std::find(roots.begin(), roots.end(), t->GameObject()) != roots.end()) return true;
    return false;
}

std::vector<const CanvasSubmission*> CanvasesFor(const Camera* camera) {
    std::vector<const CanvasSubmission*> out;
    for (const CanvasSubmission& c : Renderer2D::SubmittedCanvases()) {
        Camera* own = c.camera.Get();
        if (camera == nullptr) {
            if (c.space == CanvasSpace::Overlay || (c.space == CanvasSpace::Camera && !own)) out.push_back(&c);
        } else if (c.space == CanvasSpace::World) {
            if (c.layer >= 0 && c.layer < 32 && ((camera->CullingMask() >> c.layer) & 1u)) out.push_back(&c);
        } else if (c.space == CanvasSpace::Camera && own == camera) {
            out.push_back(&c);
        }
    }
    // World canvases before the camera's own canvases, each group by sorting order.
    std::stable_sort(out.begin(), out.end(), [](const CanvasSubmission* a, const CanvasSubmission* b) {
        const int ga = a->space == CanvasSpace::World ? 0 : 1, gb = b->space == CanvasSpace::World ? 0 : 1;
        if (ga != gb) return ga < gb;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void DrawCanvases(Camera* camera, const std::vector<const CanvasSubmission*>& canvases) {
    Renderer2D::SetDrawingAllowed(true);
    for (const CanvasSubmission* c : canvases) Renderer2D::Draw(*c, camera);
    if (camera) RenderHooks::RunAfterCamera(*camera);
    else RenderHooks::RunOverlay();
    Renderer2D::SetDrawingAllowed(false);
}

/// The six planes of what a view-projection matrix shows, each as (a, b, c, d) with a x + b y + c z + d >= 0 inside
/// and (a, b, c) of unit length, so the left side is a distance. Taken from the matrix's rows (-w <= x, y, z <= w);
/// where clip depth starts at 0 instead the near test is only looser, so nothing visible is ever dropped.
struct Frustum {
    float planes[6][4];
    int count = 0;

    explicit Frustum(const Matrix4x4& m) {
        auto row = [&](int r, int c) { return m.m[c * 4 + r]; };
        for (int i = 0; i < 6; ++i) {
            const int axis = i / 2;
            const float sign = i % 2 == 0 ? 1.0f : -1.0f;
            float p[4];
            for (int c = 0; c < 4; ++c) p[c] = row(3, c) + sign * row(axis, c);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (!(length > 0)) continue;  // a degenerate plane culls nothing
            for (int c = 0; c < 4; ++c) planes[count][c] = p[c] / length;
            ++count;
        }
    }

    /// True when the sphere lies wholly outside one of the planes.
    bool Excludes(const Vector3& centre, float radius) const {
        for (int i = 0; i < count; ++i) {
            const float* p = planes[i];
            if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return true;
        }
        return false;
    }
};

/// The sphere around a mesh's bounds once placed by `model` (its largest axis scale, so any rotation or shear is
/// covered).
void WorldSphere(const Mesh& mesh, const Matrix4x4& model, Vector3& centre, float& radius) {
    const engine::Bounds bounds = mesh.Bounds();
    centre = model.MultiplyPoint3x4(bounds.center);
    const Vector3 scale = model.LossyScale();
    radius = bounds.extents.Magnitude() * std::max({scale.x, scale.y, scale.z});
}

void DrawCamera(Camera& camera, const SceneLight& light) {
    RenderState& r = R();
    RenderBackend& backend = RenderSystem::Backend();
    const PixelRect viewport = ToPixels(camera.PixelRect());
    if (viewport.width <= 0 || viewport.height <= 0) return;
    backend.SetTarget(camera.TargetTexture(), viewport);
    switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: backend.Clear(true, camera.BackgroundColor(), true); break;
    case CameraClearFlags::DepthOnly: backend.Clear(false, Color(), true); break;
    case CameraClearFlags::Nothing: break;
    }
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
    backend.SetView(viewProjection, light);

    // Meshes wholly outside the view give no pixels: leaving them out changes no picture and saves their draws.
    const Frustum frustum(viewProjection);
    std::vector<DrawItem> opaque, transparent;
    for (const Renderer* renderer : RenderRegistry::Get().Renderers()) {
        if (!InMask(camera, renderer->GameObject())) continue;
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->VertexCount() == 0) continue;
        const Matrix4x4 model = renderer->Transform()->LocalToWorldMatrix();
        Vector3 centre;
        float radius = 0;
        WorldSphere(*mesh, model, centre, radius);
        if (std::isfinite(radius) && frustum.Excludes(centre, radius)) continue;
        const float depth = view.MultiplyPoint3x4(centre).z;
        const auto materials = renderer->SharedMaterials();
        const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
        for (int i = 0; i < count; ++i) {
            const Material* m = materials[static_cast<std::size_t>(i)];
            if (!m) continue;
            DrawItem item{renderer, mesh, i, m, nullptr, model, depth};
            (m->RenderQueue() >= 3000 ? transparent : opaque).push_back(item);
        }
    }
    // Particle systems inside a canvas this camera shows belong to the interface: they draw over the canvases.
    const std::vector<const CanvasSubmission*> canvases = CanvasesFor(&camera);
    std::vector<const GameObject*> canvasRoots;
    for (const CanvasSubmission* c : canvases)
        if (const GameObject* root = c->root.Get()) canvasRoots.push_back(root);
    std::vector<DrawItem> overInterface;
    for (const ParticleSystem* ps : RenderRegistry::Get().ParticleSystems()) {
        if (!InMask(camera, ps->GameObject()) || ps->ParticleCount() == 0) continue;
        DrawItem item;
        item.particles = ps;
        item.depth = view.MultiplyPoint3x4(ps->Transform()->Position()).z;
        (InsideAny(ps->GameObject(), canvasRoots) ? overInterface : transparent).push_back(item);
    }
    // Opaque draws grouped by shader, then material, then mesh: fewer state changes for the same picture. Ordered by
    // creation, never by address: where surfaces meet at equal depth the first draw wins, and addresses change with
    // the heap the driver's threads share, which would make a repeated run differ by a few pixels.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        const int sa = a.material->Shader() ? a.material->Shader()->Index() : 0;
        const int sb = b.material->Shader() ? b.material->Shader()->Index() : 0;
        if (sa != sb) return sa < sb;
        if (a.material != b.material) return a.material->InstanceId() < b.material->InstanceId();
        return a.mesh->InstanceId() < b.mesh->InstanceId();
    });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    for (const DrawItem& item : opaque) {
        backend.DrawMesh(*item.mesh, item.subMesh, *item.material, item.model);
        ++r.stats.meshDraws;
    }
    const Vector3 right = camera.Transform()->Right(), up = camera.Transform()->Up();
    auto drawParticles = [&](const ParticleSystem& ps, bool depthTest) {
        r.particleVertices.clear();
        r.particleIndices.clear();
        ps.AppendQuads(right, up, r.particleVertices, r.particleIndices);
        TriangleOptions options;
        options.viewProjection = viewProjection;
        options.depthTest = depthTest;
        backend.DrawTriangles(r.particleVertices.data(), r.particleVertices.size(), r.particleIndices.data(),
                              r.particleIndices.size(), *ps.DrawMaterial(), nullptr, options);
        ++r.stats.particleDraws;
    };
    for (const DrawItem& item : transparent) {
        if (item.mesh) {
            backend.DrawMesh(*item.mesh, item.subMesh, *item.material, item.model);
            ++r.stats.meshDraws;
            continue;
        }
        drawParticles(*item.particles, true);
    }
    DrawCanvases(&camera, canvases);
    std::stable_sort(overInterface.begin(), overInterface.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    for (const DrawItem& item : overInterface) drawParticles(*item.particles, false);
}
} // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderBackend& RenderSystem::Backend() {
    RenderState& r = R();
    if (r.useGl) return r.gl;
    return r.null;
}

bool RenderSystem::HasPicture() { return R().useGl; }

bool RenderSystem::RequirePicture(std::string* error) {
    RenderState& r = R();
    if (r.useGl) return true;
    std::string why;
    Window& window = Window::Get();
    if (!window.IsOpen() && !window.Open(true, why)) {
        if (error) *error = why;
        return false;
    }
    if (!r.gl.Initialise(why)) {
        if (error) *error = why;
        return false;
    }
    r.useGl = true;
    return true;
}

bool RenderSystem::Startup(const EngineConfig& config, std::string& error) {
    RenderState& r = R();
    r.screenshot = config.screenshot;
    if (Window::Get().IsOpen() || (config.headless && config.wantPicture)) {
        std::string why;
        if (!RequirePicture(&why)) {
            error = config.headless ? "--screenshot needs an offscreen OpenGL 3.3 context: " + why
                                    : "OpenGL 3.3: " + why;
            return false;
        }
    }
    return true;
}

void RenderSystem::PollInput() {
    // Assets destroyed last frame go now: nothing holds their raw pointers across frames.
    RuntimeAssets::CollectDestroyed();
}

void RenderSystem::Render() {
    RenderState& r = R();
    r.stats = RenderStats{};
    Renderer2D::BeginFrame();
    RenderBackend& backend = Backend();
    const int width = platform::Screen::Width(), height = platform::Screen::Height();
    backend.BeginFrame(width, height);

    std::vector<Camera*> cameras = RenderRegistry::Get().Cameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const SceneLight light = CurrentLight();
    for (Camera* camera : cameras) {
        DrawCamera(*camera, light);
        ++r.stats.cameras;
    }
    backend.SetTarget(nullptr, PixelRect{0, 0, width, height});
    DrawCanvases(nullptr, CanvasesFor(nullptr));
    Renderer2D::EndFrame();
    r.stats.canvasDraws = Renderer2D::LastFrameDrawCount();
    r.lastStats = r.stats;
}

void RenderSystem::Present() {
    RenderState& r = R();
    if (!r.useGl) return;
    if (Window::Get().IsOffscreen() || !Window::Get().IsOpen()) {
        // Nothing shows the frame, and nothing else would make the driver run and release what it queued.
        r.gl.Submit();
        return;
    }
    r.gl.Present();
    const int target = platform::Application::TargetFrameRate();
    if (target <= 0) return;
    // Vsync may already hold the pace; this only waits out what is left of the frame's share.
    const double frame = 1.0 / target;
    const double now = platform::MonotonicSeconds();
    if (r.lastPresent >= 0 && now - r.lastPresent < frame)
        SDL_Delay(static_cast<Uint32>((frame - (now - r.lastPresent)) * 1000.0));
    r.lastPresent = platform::MonotonicSeconds();
}

void RenderSystem::ReadSourceSize(int& width, int& height) {
    if (RenderTexture* rt = RenderTexture::Active()) {
        width = rt->Width();
        height = rt->Height();
        return;
    }
    width = platform::Screen::Width();
    height = platform::Screen::Height();
}

void RenderSystem::ReadPixels(int x, int y, int width, int height, std::uint8_t* rgba) {
    Backend().ReadPixels(RenderTexture::Active(), x, y, width, height, rgba);
}

ImageData RenderSystem::CaptureFrame() {
    ImageData image;
    image.width = platform::Screen::Width();
    image.height = platform::Screen::Height();
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    Backend().ReadPixels(nullptr, 0, 0, image.width, image.height, image.rgba.data());
    return image;
}

bool RenderSystem::WriteScreenshot(const std::string& path, std::string& error) {
    const auto png = EncodePng(CaptureFrame());
    if (png.empty()) {
        error = "the frame could not be encoded";
        return false;
    }
    // Whole or not at all if the run is killed, but not synced: a picture is output to look at, not progress to
    // keep, and waiting for the disk would hold up the end of every run that takes one.
    if (!platform::Files::ReplaceAllBytes(path, png)) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

const RenderStats& RenderSystem::LastFrameStats() { return R().lastStats; }

void RenderSystem::Shutdown() {
    RenderState& r = R();
    if (!r.screenshot.empty()) {
        std::string error;
        if (WriteScreenshot(r.screenshot, error)) Log::Info("screenshot written to " + r.screenshot);
        else Log::Error("--screenshot: " + error);
    }
    r.gl.Shutdown();
    r.useGl = false;
    // The window goes out of sight but the context stays until the process ends: tearing it down unloads the GL
    // driver, whose own allocations then read as leaks that no sanitizer can attribute to a module.
    Window::Get().Hide();
}

void RenderSystem::Reset() {
    RenderState& r = R();
    RenderRegistry::Get().Clear();
    Renderer2D::Reset();
    RenderSettings::Reset();
    RenderTexture::ResetActive();
    RuntimeAssets::Reset();
    r.null.Reset();
    // The context is kept for the next test that asks for a picture; the others draw nothing again.
    r.useGl = false;
    r.stats = r.lastStats = RenderStats{};
}

} // namespace engine::render
