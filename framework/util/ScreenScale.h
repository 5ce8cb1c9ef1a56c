#pragma once
/// The reference screen of the interface and the drag scale that makes drag gestures independent of the screen size.

class ScreenScale {
public:
    /// The reference screen in pixels.
    static constexpr float REFERENCE_WIDTH = 1024.0f;
    static constexpr float REFERENCE_HEIGHT = 2048.0f;
    /// A fixed drag scale; 0 computes it from the screen. Nothing sets it.
    inline static float fOverride = 0.0f;

    /// `fOverride` when not 0; otherwise min(1024 / screen width, 2048 / screen height), a term being 0 when its
    /// screen dimension is 0.
    static float DragScale();
    /// Width / height of the play root's interface canvas; 0 without one.
    static float CanvasWidth();
    static float CanvasHeight();
};
