#pragma once
/// Points in the frame where another module (the interface toolkit) draws with `Renderer2D`: after each camera's
/// scene (its world and camera canvases belong there), and after every camera (overlay canvases). Hooks run in the
/// order they were added and stay for the process: remove them with their token.

#include <functional>

namespace engine::render {

class Camera;

class RenderHooks {
public:
    using CameraHook = std::function<void(Camera&)>;
    using FrameHook = std::function<void()>;

    /// Runs after `camera` has drawn its renderers and particles, with its target and viewport bound.
    static int AddAfterCamera(CameraHook hook);
    /// Runs after all cameras, with the whole engine frame buffer bound (overlay canvases).
    static int AddOverlay(FrameHook hook);
    /// Unknown tokens do nothing.
    static void Remove(int token);

    // --- engine use only ---
    /// Runs the after-camera hooks in order.
    static void RunAfterCamera(Camera& camera);
    /// Runs the overlay hooks in order.
    static void RunOverlay();
};

} // namespace engine::render
