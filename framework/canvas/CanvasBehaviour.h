#pragma once
/// An interface canvas with its interface camera.
///
/// For now only what the helpers use: the canvas and camera rig found on its object or below at creation, and the
/// size of its rectangle. Making the interface camera and the safe-area child, the canvas list and `Pick` arrive with
/// the interface canvas.

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/shell/RectTransformBehaviour.h"

class CameraBehaviour;

class CanvasBehaviour : public RectTransformBehaviour {
public:
    /// The creation step: the rectangle's step, then the canvas and the camera rig on its object or below.
    void Awake() override;

    /// `m_camera`: the interface camera rig, or none.
    CameraBehaviour* Camera() const;
    /// `m_canvas`: the canvas component, or none.
    engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
    /// Width / height of the canvas rectangle's size; 0 without a rectangle.
    float Width();
    float Height();

protected:
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<CameraBehaviour> m_camera;
};
