#pragma once
/// A scrolling view: dragging (or the mouse wheel) moves `Content` inside `Viewport` (its own rectangle when none),
/// horizontally and/or vertically. Movement: Unrestricted; Elastic (content pulled past an edge springs back over
/// `Elasticity` seconds, and a drag past an edge gives way less and less); Clamped (never past an edge). After a
/// drag the content keeps moving with `Inertia`, slowing by `DecelerationRate` per second. Springs and inertia run
/// on unscaled time, so they go on at time scale 0. `NormalizedPosition` is 0..1 per axis (0 left / bottom).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    /// The viewport set, else the own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType Movement() const { return m_movement; }
    void SetMovement(MovementType movement) { m_movement = movement; }
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }

    /// 0..1 per axis: how far the content has been scrolled (0 shows its left / bottom end).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    /// Content speed in the content's units per second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }
    bool IsDragging() const { return m_dragging; }

    /// Raised with the normalised position whenever the content moved or changed size.
    Event<Vector2>& ValueChanged() { return m_valueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend struct ScrollRectFields;
    struct Box {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{0.0f, 0.0f};
        Vector2 Size() const { return max - min; }
    };
    Box ViewBounds() const;
    /// The content's box in the viewport's space, grown to the viewport's size along axes where it is smaller.
    Box ContentBounds() const;
    /// How far the content must move to be back inside the view after moving by `delta` (0 when unrestricted).
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    bool PointerToView(const PointerEventData& data, Vector2& local) const;
    void NotifyIfChanged();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movement = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;

    bool m_dragging = false;
    Vector2 m_pointerStart{0.0f, 0.0f};
    Vector2 m_contentStart{0.0f, 0.0f};
    Vector2 m_velocity{0.0f, 0.0f};
    Vector2 m_previousPosition{0.0f, 0.0f};
    Box m_previousContent;
    bool m_hasPrevious = false;
    Event<Vector2> m_valueChanged;
};

} // namespace engine::ui
