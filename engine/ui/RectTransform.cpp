/*
 * Places a rectangle inside its parent's from anchors, pivot, anchored position and size delta.
 * Those values are the source; Relayout derives the size and the local x and y from them, then
 * passes size or pivot changes down to the children. Position writes from outside take the reverse
 * path: the anchored position is recomputed so that the next layout gives the same place.
 * `m_placed` holds the last x and y both sides agree on, which is how an outside write is told
 * from the layout's own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PropertyField.h"

namespace engine::ui {

namespace {
bool Differs(const Vector2& a, const Vector2& b) { return a.x != b.x || a.y != b.y; }
// Each axis has its own weight: x is blended by t.x and y by t.y.
Vector2 LerpPerAxis(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
} // namespace

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

engine::Rect RectTransform::ParentRect() const {
    // The cast also fails for a missing parent. Anchors then have no area to spread over, and the
    // size comes from the size delta.
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->Rect() : engine::Rect();
}

// The point, in the parent's local space, that the anchored position is measured from: the pivot's
// place between the two anchors. With a parent spanning x -100 to 100, anchors 0 and 0.5 and pivot
// 0.5, the blend is 0.25 and the reference x is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const engine::Rect& parentRect) const {
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), LerpPerAxis(m_anchorMin, m_anchorMax, m_pivot));
}

// Derives size and position again from the anchored values. `force` carries the pass through the
// whole subtree even where nothing changed.
void RectTransform::Relayout(bool force) {
    const engine::Rect parent = ParentRect();
    // Stretched anchors add a share of the parent: width 200, anchors 0 to 1 and a delta of -20
    // give 180. Equal anchors leave just the delta.
    const Vector2 size = Vector2::Scale(parent.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Vector2 position = AnchorReference(parent) + m_anchoredPosition;
    // The pivot counts too: it shifts Rect() around the local origin, which moves the children's
    // reference points even at an unchanged size. Compare before the two stores below.
    const bool rectChanged = Differs(size, m_size) || Differs(m_pivot, m_layoutPivot);
    m_size = size;
    m_layoutPivot = m_pivot;
    if (m_localPosition.x != position.x || m_localPosition.y != position.y) {
        // Written directly, not through SetLocalPosition: this is the layout, not a user's position write.
        m_localPosition.x = position.x;
        m_localPosition.y = position.y;
        MarkWorldDirty();
    }
    // Recorded on every pass, so that OnLocalPoseWritten and OnParentChanged do not mistake this
    // placement for an outside write.
    m_placed = position;
    if (rectChanged) ++m_layoutVersion;
    // A mere move ends here: children are laid out in this rectangle's own space, which moves
    // along with it.
    if (!rectChanged && !force) return;
    if (engine::GameObject* g = GameObject())
        for (const auto& child : g->Children())
            if (auto* rect = dynamic_cast<RectTransform*>(child->Transform())) rect->Relayout(force);
}

void RectTransform::Awake() {
    // Content builds children before attaching them, so a tree read from a file is laid out for the first time here
    // (parents wake before their children).
    Relayout(true);
}

void RectTransform::OnParentChanged() {
    // A parent change that kept the world pose rewrote the local position: the anchored position follows it under
    // the new parent. Otherwise (a copy placed under a parent, a move keeping local values) the anchored values stay.
    if (m_localPosition.x != m_placed.x || m_localPosition.y != m_placed.y) {
        // Has to come before the Relayout below, which would otherwise overwrite the kept position
        // with one made from the old anchored values.
        m_anchoredPosition = Vector2(m_localPosition.x, m_localPosition.y) - AnchorReference(ParentRect());
        m_placed = Vector2(m_localPosition.x, m_localPosition.y);
    }
    Relayout(true);
}

void RectTransform::OnLocalPoseWritten() {
    // Rotation and scale writes come here too; only a changed x or y is a position write.
    if (m_localPosition.x == m_placed.x && m_localPosition.y == m_placed.y) return;
    // The inverse of the sum in Relayout: with a reference x of -50, a written x of 20 gives an
    // anchored x of 70. Size and children are unaffected, so no layout pass is needed.
    m_anchoredPosition = Vector2(m_localPosition.x, m_localPosition.y) - AnchorReference(ParentRect());
    m_placed = Vector2(m_localPosition.x, m_localPosition.y);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    m_anchorMin = anchor;
    Relayout(false);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    m_anchorMax = anchor;
    Relayout(false);
}

void RectTransform::SetPivot(const Vector2& pivot) {
    m_pivot = pivot;
    Relayout(false);
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    m_anchoredPosition = position;
    Relayout(false);
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {m_anchoredPosition.x, m_anchoredPosition.y, m_localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    // The layout handles only x and y, so a changed z is stored and marked dirty here.
    if (m_localPosition.z != position.z) {
        m_localPosition.z = position.z;
        MarkWorldDirty();
    }
    SetAnchoredPosition(Vector2(position.x, position.y));
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    m_sizeDelta = sizeDelta;
    Relayout(false);
}

Vector2 RectTransform::OffsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }

Vector2 RectTransform::OffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size delta 100 and
// anchored position 0, raising the offset from -50 to -40 gives delta 90 and position 5; OffsetMax
// stays 5 + 45 = 50.
void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 move = offset - OffsetMin();
    m_sizeDelta -= move;
    m_anchoredPosition += Vector2::Scale(move, Vector2::One() - m_pivot);
    Relayout(false);
}

// The mirror case: the size grows by the move and the position by the pivot's share of it, which
// holds OffsetMin still.
void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 move = offset - OffsetMax();
    m_sizeDelta += move;
    m_anchoredPosition += Vector2::Scale(move, m_pivot);
    Relayout(false);
}

engine::Rect RectTransform::Rect() const {
    // The local origin is the pivot: size 100 with pivot 0.25 spans x from -25 to 75.
    return engine::Rect(-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y);
}

// Solves Relayout's size formula for the delta: in a parent 200 wide with anchors 0 to 1, a size
// of 150 needs -50. Stretched anchors still follow later parent resizes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const engine::Rect parent = ParentRect();
    if (axis == Axis::Horizontal) m_sizeDelta.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    else m_sizeDelta.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    Relayout(false);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    float& anchorMin = vertical ? m_anchorMin.y : m_anchorMin.x;
    float& anchorMax = vertical ? m_anchorMax.y : m_anchorMax.x;
    // Both anchors sit on the chosen edge, so the size delta below is the size itself. The other
    // axis is left alone.
    anchorMin = anchorMax = anchor;
    const float pivot = vertical ? m_pivot.y : m_pivot.x;
    (vertical ? m_sizeDelta.y : m_sizeDelta.x) = size;
    (vertical ? m_anchoredPosition.y : m_anchoredPosition.x) =
        farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Relayout(false);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const engine::Rect r = Rect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    // Transforming every corner keeps rotation and scale, so the result need not be axis-aligned.
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto world = WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<std::size_t>(i)];
}

SCOPESHOT_COMPONENT(RectTransform, engine::Transform) {
    // Recognised by the core as "already a rectangle" through this flag.
    type.RequiresRect();
    // Reading and copying go through the setters, so each field lays the rectangle out again with
    // the values set so far.
    auto& t = type.Type();
    t.AddField(detail::PropertyField<Vector2, RectTransform>(
        "anchorMin", [](const RectTransform& r) { return r.AnchorMin(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchorMin(v); }));
    t.AddField(detail::PropertyField<Vector2, RectTransform>(
        "anchorMax", [](const RectTransform& r) { return r.AnchorMax(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchorMax(v); }));
    t.AddField(detail::PropertyField<Vector2, RectTransform>(
        "pivot", [](const RectTransform& r) { return r.Pivot(); },
        [](RectTransform& r, const Vector2& v) { r.SetPivot(v); }));
    // [x, y] or [x, y, z]: copies keep the local z, which is not copied with the position of a rectangle.
    t.AddField(detail::PropertyField<Vector3, RectTransform>(
        "anchoredPosition", [](const RectTransform& r) { return r.AnchoredPosition3D(); },
        [](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); }));
    t.AddField(detail::PropertyField<Vector2, RectTransform>(
        "sizeDelta", [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }));
}

} // namespace engine::ui
