#pragma once
/// What a pointer hook is told: which pointer (a finger id, or -1, -2, -3 for the mouse buttons 0, 1, 2), where it
/// is, what it pressed, hovers and drags, and the current ray cast. One instance lives per pointer for as long as
/// the pointer does, so handlers may keep reading it between events.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class PointerEventData {
public:
    int PointerId() const { return m_pointerId; }
    void SetPointerId(int id) { m_pointerId = id; }
    /// 0 left (and every finger), 1 right, 2 middle.
    int Button() const { return m_button; }
    void SetButton(int button) { m_button = button; }

    /// Screen pixels from the bottom-left.
    Vector2 Position() const { return m_position; }
    void SetPosition(const Vector2& position) { m_position = position; }
    /// Movement since the last frame's pass.
    Vector2 Delta() const { return m_delta; }
    void SetDelta(const Vector2& delta) { m_delta = delta; }
    Vector2 PressPosition() const { return m_pressPosition; }
    void SetPressPosition(const Vector2& position) { m_pressPosition = position; }
    Vector2 ScrollDelta() const { return m_scrollDelta; }
    void SetScrollDelta(const Vector2& delta) { m_scrollDelta = delta; }
    bool IsPointerMoving() const { return m_delta.SqrMagnitude() > 0.0f; }

    /// The topmost object under the pointer (the hover), or nullptr.
    engine::GameObject* PointerEnter() const { return m_pointerEnter.Get(); }
    void SetPointerEnter(engine::GameObject* object) { m_pointerEnter = object; }
    /// Every object the pointer is inside (the hover and its ancestors up to where enters stopped).
    const std::vector<Ref<engine::GameObject>>& Hovered() const { return m_hovered; }
    std::vector<Ref<engine::GameObject>>& MutableHovered() { return m_hovered; }
    /// The object that took the press (a down handler, else a click handler), or nullptr.
    engine::GameObject* PointerPress() const { return m_pointerPress.Get(); }
    void SetPointerPress(engine::GameObject* object) { m_pointerPress = object; }
    /// The object hit by the press, handler or not.
    engine::GameObject* RawPointerPress() const { return m_rawPointerPress.Get(); }
    void SetRawPointerPress(engine::GameObject* object) { m_rawPointerPress = object; }
    /// The drag handler of the press, or nullptr.
    engine::GameObject* PointerDrag() const { return m_pointerDrag.Get(); }
    void SetPointerDrag(engine::GameObject* object) { m_pointerDrag = object; }

    const RaycastResult& PointerCurrentRaycast() const { return m_currentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& result) { m_currentRaycast = result; }
    const RaycastResult& PointerPressRaycast() const { return m_pressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& result) { m_pressRaycast = result; }

    /// True from a press until a drag begins or the release: a release over the pressed object then clicks.
    bool EligibleForClick() const { return m_eligibleForClick; }
    void SetEligibleForClick(bool eligible) { m_eligibleForClick = eligible; }
    bool Dragging() const { return m_dragging; }
    void SetDragging(bool dragging) { m_dragging = dragging; }
    /// A potential-drag handler may clear it so that the first move starts the drag.
    bool UseDragThreshold() const { return m_useDragThreshold; }
    void SetUseDragThreshold(bool use) { m_useDragThreshold = use; }
    /// Presses in a row on the same object within 0.3 s of unscaled time.
    int ClickCount() const { return m_clickCount; }
    void SetClickCount(int count) { m_clickCount = count; }
    /// Unscaled time of the last press.
    double ClickTime() const { return m_clickTime; }
    void SetClickTime(double time) { m_clickTime = time; }
    /// The object that took the last press (kept after the release, for counting clicks).
    engine::GameObject* LastPress() const { return m_lastPress.Get(); }
    void SetLastPress(engine::GameObject* object) { m_lastPress = object; }

    /// Marks the event as taken; the event system clears the mark before each event it sends.
    void Use() { m_used = true; }
    bool IsUsed() const { return m_used; }
    void Reset() { m_used = false; }

private:
    int m_pointerId = -1;
    int m_button = 0;
    Vector2 m_position{0.0f, 0.0f};
    Vector2 m_delta{0.0f, 0.0f};
    Vector2 m_pressPosition{0.0f, 0.0f};
    Vector2 m_scrollDelta{0.0f, 0.0f};
    Ref<engine::GameObject> m_pointerEnter;
    std::vector<Ref<engine::GameObject>> m_hovered;
    Ref<engine::GameObject> m_pointerPress;
    Ref<engine::GameObject> m_rawPointerPress;
    Ref<engine::GameObject> m_pointerDrag;
    Ref<engine::GameObject> m_lastPress;
    RaycastResult m_currentRaycast;
    RaycastResult m_pressRaycast;
    bool m_eligibleForClick = false;
    bool m_dragging = false;
    bool m_useDragThreshold = true;
    int m_clickCount = 0;
    double m_clickTime = 0.0;
    bool m_used = false;
};

} // namespace engine::ui
