#pragma once
/// The transform of an interface object: a rectangle placed inside its parent's rectangle by anchors, a pivot, an
/// anchored position and a size delta. A plain parent counts as a zero rectangle at its origin.
///
///     size           = parent size x (anchorMax - anchorMin) + sizeDelta
///     local position = parent rect min + parent size x lerp(anchorMin, anchorMax, pivot) + anchoredPosition
///     offsetMin      = anchoredPosition - sizeDelta x pivot
///     offsetMax      = anchoredPosition + sizeDelta x (1 - pivot)
///
/// Writing anchors or the pivot keeps the anchored position and size delta; writing offsets changes both; writing a
/// local or world position moves the anchored position along. Every write lays the rectangle and its descendants out
/// at once, so `Rect()` and world positions are always current. On a screen-overlay canvas world positions are
/// screen pixels.

#include <array>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine::ui {

class RectTransform : public engine::Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(const Vector2& pivot);
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position);
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& sizeDelta);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(const Vector2& offset);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(const Vector2& offset);

    /// The rectangle in local space: its lower-left corner is -pivot x size.
    engine::Rect Rect() const;
    /// Sets the size along `axis` (the size delta absorbs what the anchors do not give).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of its parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Local corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> LocalCorners() const;
    /// World corners in the same order.
    std::array<Vector3, 4> WorldCorners() const;
    /// The world corners written into `corners` (lower-left, upper-left, upper-right, lower-right).
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// The parent's rectangle (a zero rectangle under a plain parent or at the top level).
    engine::Rect ParentRect() const;

    /// Moves on whenever the rectangle's size or pivot changes; graphics and layouts compare it to rebuild.
    std::uint32_t LayoutVersion() const { return m_layoutVersion; }

    // --- engine use only ---
    void Awake() override;
    void OnParentChanged() override;
    void OnLocalPoseWritten() override;

private:
    Vector2 AnchorReference(const engine::Rect& parentRect) const;
    /// Recomputes size and local position from the parent; descendants follow when the rectangle changed or `force`.
    void Relayout(bool force);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0.0f, 0.0f};
    Vector2 m_sizeDelta{100.0f, 100.0f};

    // Results of the last layout. `m_placed` is the local x, y the layout wrote: a local position that differs from
    // it was written by someone else and moves the anchored position.
    Vector2 m_size{100.0f, 100.0f};
    Vector2 m_placed{0.0f, 0.0f};
    Vector2 m_layoutPivot{0.5f, 0.5f};
    std::uint32_t m_layoutVersion = 1;
};

} // namespace engine::ui
