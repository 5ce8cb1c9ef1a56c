#pragma once
/// A generic drag base for interface-placed objects: a press on it captures the pointer, and while the pointer stays
/// pressed the object follows it on the interface. No class derives it, so it never runs in the game (deliberate).

#include "engine/ui/PointerHandlers.h"
#include "framework/shell/TransformBehaviour.h"

class tagTouch;

class DragBehaviour : public TransformBehaviour, public engine::ui::PointerDownHandler {
public:
    /// Abstract: a drag needs a subclass.
    ~DragBehaviour() override = 0;

    /// The captured touch while dragging, or none.
    tagTouch* m_touch = nullptr;
    /// Whether the component accepts a drag.
    bool bDragable = true;

    /// Disables itself until a press arrives.
    void Start() override;
    /// Takes the pointer's record unless it is taken, and enables itself (only while a drag is accepted).
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    /// While the record is pressed: follows it on the interface and calls `OnDrag`; once released, forgets it and
    /// disables itself.
    void LateUpdate() override;

    /// Sets `bDragable`.
    void SetDragable(bool dragable) { bDragable = dragable; }
    /// `bDragable`.
    virtual bool CanTouch() { return bDragable; }
    /// Changes the enabled flag only when it differs.
    void SetEnabled(bool enabled);
    /// A record is captured and still pressed.
    bool IsTouch() const;
    /// Shows the object.
    void Active();
    /// Hides the object.
    void Inactive();
    /// Hook for each drag step at `screen` (pixels); false in the base.
    virtual bool OnDrag(const engine::Vector2& screen);
};
