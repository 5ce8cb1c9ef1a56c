#pragma once
/// The pointer hooks. A component takes an event by also deriving from the matching handler; the event system
/// calls it only while the component is enabled and its object active. One event goes to the nearest object in
/// the hit object's parent chain (the hit object first) that has an enabled handler of that kind; enter and exit go
/// to every object between the old and the new hover and their common ancestor.
///
///     class ShootButton : public engine::Component, public engine::ui::PointerDownHandler,
///                         public engine::ui::DragHandler {
///     public:
///         void OnPointerDown(engine::ui::PointerEventData& data) override;
///         void OnDrag(engine::ui::PointerEventData& data) override;
///     };
///
/// The handler interfaces are a family of one-method mix-ins, kept together here.

namespace engine::ui {

class PointerEventData;

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    /// The pointer moved onto this object or one of its descendants.
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    /// The pointer left this object and its descendants.
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    /// A press began over this object.
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// The press this object took ended (wherever the pointer is), or a drag by another object took it over.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// A press and release over this object with no drag in between.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    /// A press began over this drag handler; a drag may follow (the handler may turn the threshold off).
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    /// The pressed pointer moved beyond the drag threshold.
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Each move while dragging (also the move that began the drag).
    virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    /// The dragging pointer was released.
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    /// A drag ended over this object.
    virtual void OnDrop(PointerEventData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// The mouse wheel turned over this object (`ScrollDelta`).
    virtual void OnScroll(PointerEventData& data) = 0;
};

} // namespace engine::ui
