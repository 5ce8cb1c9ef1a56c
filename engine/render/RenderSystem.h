#pragma once
/// The frame's rendering (engine system, order 60). Each frame it draws into the engine frame buffer of the screen's
/// size: cameras by depth (ties by creation), each clearing as asked, then its opaque renderers (sorted by shader
/// and material), its transparent renderers and particles back to front, its world and camera canvases; then the
/// overlay canvases. `Present` copies the buffer to the window.
///
/// Backends: windowed runs draw with GL into the window's context. Headless runs use the null backend unless a
/// picture is asked (`--screenshot`, or `RequirePicture()` from a test before its first frame): then an offscreen
/// EGL context is made and used from the first frame. Pixel reads (`Texture2D::ReadPixels`) see the active render
/// texture, else the engine frame buffer: during the interface pass and end-of-frame routines it holds this
/// frame's image, elsewhere the last completed frame. `--screenshot FILE` is written at shutdown from the last frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"

namespace engine::render {

class RenderBackend;

/// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int meshDraws = 0;
    int particleDraws = 0;
    int canvasDraws = 0;
};

class RenderSystem : public EngineSystem {
public:
    /// The one render system (registered at order 60).
    static RenderSystem& Get();

    bool Startup(const EngineConfig& config, std::string& error) override;
    void PollInput() override;
    void Render() override;
    void Present() override;
    void Shutdown() override;
    void Reset() override;

    /// Switches to the GL backend (making an offscreen context when no window is open). True when GL draws from now
    /// on; false with `error` when no context can be made (the null backend stays).
    static bool RequirePicture(std::string* error = nullptr);
    /// True while the GL backend draws.
    static bool HasPicture();
    /// The backend drawing now: GL, or the null one.
    static RenderBackend& Backend();
    /// The size of what pixel reads see: the active render texture, else the engine frame buffer (the screen).
    static void ReadSourceSize(int& width, int& height);
    /// RGBA bytes, bottom row first; the rectangle must lie inside `ReadSourceSize`.
    static void ReadPixels(int x, int y, int width, int height, std::uint8_t* rgba);
    /// The whole engine frame buffer as an image (the last drawn frame).
    static ImageData CaptureFrame();
    /// Writes `CaptureFrame()` as a PNG file; false with `error`.
    static bool WriteScreenshot(const std::string& path, std::string& error);
    /// What the last frame drew.
    static const RenderStats& LastFrameStats();

private:
    RenderSystem() = default;
};

} // namespace engine::render
