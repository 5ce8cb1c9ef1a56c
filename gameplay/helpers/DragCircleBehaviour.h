#pragma once
/// The circle and stretch line drawn on the interface while a handle is held: the circle sits under the pointer and
/// the line reaches from it toward the anchor (the player's hips), as long as the stretch. It hides itself at
/// creation and whenever the primary button is up.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/shell/RectTransformBehaviour.h"

class GraphicBehaviour;

class DragCircleBehaviour : public RectTransformBehaviour {
public:
    /// The circle image (set on the component).
    engine::Ref<GraphicBehaviour> m_circle;
    /// The line image (set on the component); its width is the stretch.
    engine::Ref<GraphicBehaviour> m_line;
    /// Where the line starts, in screen pixels.
    engine::Vector2 vAnchor;

    /// The live drag circle, or none.
    static DragCircleBehaviour* Get() { return instance.Get(); }

    /// Registers itself, then the rectangle's creation, then hides its object.
    void Awake() override;
    /// While shown: with the primary button held, re-anchors at the player's hips and refreshes; else hides.
    void Update() override;
    /// Clears the instance when it is this circle.
    void OnDestroy() override;

    /// Anchors at `anchor` (screen pixels), refreshes, and shows the circle's object.
    void ON(const engine::Vector2& anchor);
    /// Hides the circle's object.
    void OFF();
    /// The circle under the pointer, turned toward the anchor, the line as long as the stretch.
    void Refresh();

private:
    inline static engine::Ref<DragCircleBehaviour> instance;
};
