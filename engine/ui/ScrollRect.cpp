/*
 * Scrolls a content rectangle behind a viewport by drag, wheel, inertia and direct setting of a
 * normalized position. All limits are worked out in the viewport's local space: ContentBounds
 * measures the content there and CalculateOffset gives the shift that would bring it back to the
 * edges. Drag and wheel handlers move the content at once, while LateUpdate springs it back, lets
 * it coast, measures drag velocity and finally reports changes. The remembered position and bounds
 * link one frame to the next, so they are updated last.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

namespace {
/// How far a drag past an edge by `overStretching` actually moves the content: less and less as it goes on.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it. With a view of 200, a pull of 100 gives
    // (1 - 1 / 1.275) x 200, about 43, and a pull of 1000 gives about 147. The sign of the pull is
    // put back at the end.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
bool Differs(const Vector2& a, const Vector2& b) { return a.x != b.x || a.y != b.y; }
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(Transform());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    if (!view) return {};
    const engine::Rect r = view->Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    // Going through world corners takes the content's own scale and rotation into account; a
    // turned content yields its bounding box in view space.
    const auto corners = content->WorldCorners();
    Box box;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        const Vector2 q(p.x, p.y);
        box.min = i == 0 ? q : Vector2::Min(box.min, q);
        box.max = i == 0 ? q : Vector2::Max(box.max, q);
    }
    // Content smaller than the view behaves as if it filled the view, grown around its pivot.
    const Box viewBox = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // View 100 high, content 60, pivot y 1: the excess of 40 all goes below, so the content
        // stays pinned to its top. With pivot 0.5 it would get 20 on either side. Afterwards the
        // box is at least as large as the view.
        const float excess = viewBox.Size()[axis] - box.Size()[axis];
        if (excess > 0.0f) {
            box.min[axis] -= excess * pivot[axis];
            box.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return box;
}

// Returns the correction to add after moving the content by `delta`; zero means no edge is
// exposed. View 0..100 and content 0..300: delta +30 opens a gap on the left and gives -30, delta
// -250 leaves the right edge at 50 and gives +50. ContentBounds is never smaller than the view, so
// both sides cannot be open at once. A locked axis gives zero.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (m_movement == MovementType::Unrestricted) return offset;
    const Box view = ViewBounds();
    Box content = ContentBounds();
    if (m_horizontal) {
        content.min.x += delta.x;
        content.max.x += delta.x;
        if (content.min.x > view.min.x) offset.x = view.min.x - content.min.x;
        else if (content.max.x < view.max.x) offset.x = view.max.x - content.max.x;
    }
    if (m_vertical) {
        content.min.y += delta.y;
        content.max.y += delta.y;
        if (content.max.y < view.max.y) offset.y = view.max.y - content.max.y;
        else if (content.min.y > view.min.y) offset.y = view.min.y - content.min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller computed for it.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    // Writing the position lays out the content and its descendants, so an unchanged value is
    // skipped.
    if (Differs(position, current)) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. 0 means the left or bottom end is showing, 1
        // the right or top end. View 0..100 and content -50..250 give hidden = 200 and 50 / 200 =
        // 0.25.
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With nothing hidden the division is meaningless, so the answer is just which side the
        // content has shifted to.
        if (hidden <= 1e-5f) out[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
        else out[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Box view = ViewBounds();
    const Box bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: value 0.25 with 200 hidden puts the content's lower edge
    // 50 before the view's. The value is not clamped, so numbers outside 0..1 go past the ends.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = position[axis] + wantedMin - bounds.min[axis];
    // Tiny moves are ignored, so writing back a value just read does not shift the content or stop
    // its motion.
    if (std::fabs(moved - position[axis]) < 0.01f) return;
    position[axis] = moved;
    content->SetAnchoredPosition(position);
    // Otherwise leftover inertia would carry the content away from the position just set.
    m_velocity[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

bool ScrollRect::PointerToView(const PointerEventData& data, Vector2& local) const {
    const RectTransform* view = Viewport();
    if (!view) return false;
    const Canvas* canvas = GameObject() ? GameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    // The root canvas decides the camera. Without a canvas it stays null and the pointer is read
    // as overlay pixels.
    render::Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    return RectUtility::ScreenPointToLocalPoint(*view, data.Position(), camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.Button() != 0) return;
    // Pressing on coasting content stops it, even if no drag follows.
    m_velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.Button() != 0 || !IsActiveAndEnabled() || !m_content) return;
    // The pointer and content positions taken here are the fixed reference for the whole drag.
    // OnDrag works from them rather than from the last event, so errors do not add up.
    if (!PointerToView(data, m_pointerStart)) return;
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || data.Button() != 0 || !IsActiveAndEnabled() || !m_content) return;
    Vector2 local;
    if (!PointerToView(data, local)) return;
    Vector2 position = m_contentStart + (local - m_pointerStart);
    // Bounds are measured where the content is now, so the wanted position has to be passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (m_movement == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        // The offset has already pulled the content back to the edge; this returns a damped part
        // of the overshoot. In a view 200 wide, 100 too far right gives offset -100 and
        // RubberDelta about -43, so the content rests 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.Button() != 0) return;
    // Velocity is kept, so LateUpdate can let the content coast after release.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !m_content) return;
    Vector2 delta = data.ScrollDelta();
    // The wheel turned up shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (m_vertical && !m_horizontal) {
        // With a single scrolling axis the stronger wheel direction drives it: (5, -1) on a
        // vertical list scrolls by 5.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (m_movement == MovementType::Clamped) position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    // Unscaled time keeps scrolling alive while the game's time scale is zero.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!m_dragging && dt > 0.0f && (offset.SqrMagnitude() > 0.0f || m_velocity.SqrMagnitude() > 0.0f)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movement == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                const float smooth = m_elasticity > 0.0f ? m_elasticity : 0.0001f;
                // The target is the edge itself, position plus offset. SmoothDamp updates `speed`
                // through its reference, so it must be stored back for the next frame.
                position[axis] = Math::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth,
                                                  Math::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                m_velocity[axis] = speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: a rate of
                // 0.25 leaves half the speed after 0.5 s and a quarter after 1 s, in however many
                // steps.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::fabs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (m_movement == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0.0f && m_hasPrevious) {
        const Vector2 moved = (content->AnchoredPosition() - m_previousPosition) / dt;
        // A blend rather than the raw speed smooths uneven pointer events: dt = 0.02 takes 20% of
        // the new value, and 0.1 s or more takes all of it. Holding the pointer still fades the
        // velocity, so releasing then does not fling the content.
        m_velocity = Vector2::LerpUnclamped(m_velocity, moved, std::min(dt * 10.0f, 1.0f));
    }
    // Must stay last: it overwrites the previous position that the velocity measurement above
    // reads.
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    const RectTransform* content = m_content.Get();
    if (!content) return;
    const Box bounds = ContentBounds();
    const Vector2 position = content->AnchoredPosition();
    const bool changed = !m_hasPrevious || Differs(position, m_previousPosition) ||
                         Differs(bounds.min, m_previousContent.min) || Differs(bounds.max, m_previousContent.max);
    // Stored before the event is raised, so a listener that moves the content causes a new
    // notification on the next LateUpdate.
    m_previousPosition = position;
    m_previousContent = bounds;
    const bool first = !m_hasPrevious;
    m_hasPrevious = true;
    // The first pass only records a starting state and raises no event.
    if (changed && !first) m_valueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling does not resume on enabling; it needs a new OnBeginDrag.
    m_dragging = false;
    m_velocity = Vector2::Zero();
}

struct ScrollRectFields {
    static void Describe(TypeBuilder<ScrollRect>& type) {
        type.Field("content", &ScrollRect::m_content);
        type.Field("viewport", &ScrollRect::m_viewport);
        type.Field("horizontal", &ScrollRect::m_horizontal);
        type.Field("vertical", &ScrollRect::m_vertical);
        // The registered name is a separate string from the member's, so renaming the member
        // leaves it unchanged.
        type.Field("movementType", &ScrollRect::m_movement);
        type.Field("elasticity", &ScrollRect::m_elasticity);
        type.Field("inertia", &ScrollRect::m_inertia);
        type.Field("decelerationRate", &ScrollRect::m_decelerationRate);
        type.Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity);
    }
};

SCOPESHOT_COMPONENT(ScrollRect, Component) {
    // Viewport() falls back to this object's own rectangle when no viewport is assigned.
    type.RequiresRect();
    ScrollRectFields::Describe(type);
}

} // namespace engine::ui
