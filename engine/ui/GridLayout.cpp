/*
 * Arranges child rectangles in a grid in two stages, a staleness test and the placement itself.
 * Setters just raise m_dirty; LayoutIfDirty asks IsLayoutDirty, which also compares the current
 * children and the own rectangle's version with what the last Layout recorded. Layout then picks
 * column and row counts, aligns the resulting block and writes anchors, size and position to the
 * children. ActiveChildren feeds both stages, so they agree on which children count and in what
 * order.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

namespace {
// Division rounded up for a non-negative a: CeilDiv(7, 3) is (7 + 2) / 3 = 3. A divisor of zero or
// less returns a instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
} // namespace

void GridLayout::SetPadding(const RectOffset& padding) {
    m_padding = padding;
    m_dirty = true;
}
void GridLayout::SetCellSize(const Vector2& size) {
    m_cellSize = size;
    m_dirty = true;
}
void GridLayout::SetSpacing(const Vector2& spacing) {
    m_spacing = spacing;
    m_dirty = true;
}
void GridLayout::SetStartCorner(GridCorner corner) {
    m_startCorner = corner;
    m_dirty = true;
}
void GridLayout::SetStartAxis(GridAxis axis) {
    m_startAxis = axis;
    m_dirty = true;
}
void GridLayout::SetChildAlignment(TextAnchor alignment) {
    m_childAlignment = alignment;
    m_dirty = true;
}
void GridLayout::SetConstraint(GridConstraint constraint) {
    m_constraint = constraint;
    m_dirty = true;
}
void GridLayout::SetConstraintCount(int count) {
    m_constraintCount = std::max(1, count);
    m_dirty = true;
}

// Tests the child's own active flag, not its ancestors'. Children without a RectTransform are left
// out, and the unchecked cast in Layout depends on that.
std::vector<engine::GameObject*> GridLayout::ActiveChildren() const {
    std::vector<engine::GameObject*> out;
    if (const engine::GameObject* g = GameObject())
        for (const auto& child : g->Children())
            if (child->ActiveSelf() && dynamic_cast<RectTransform*>(child->Transform())) out.push_back(child.get());
    return out;
}

bool GridLayout::IsLayoutDirty() const {
    if (m_dirty) return true;
    const auto* rect = dynamic_cast<const RectTransform*>(Transform());
    if (rect && rect->LayoutVersion() != m_laidOutVersion) return true;
    const auto children = ActiveChildren();
    if (children.size() != m_laidOut.size()) return true;
    // Compared slot by slot, so swapping two children is noticed although the count stays the
    // same.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (m_laidOut[i].Get() != children[i]) return true;
    return false;
}

void GridLayout::LayoutIfDirty() {
    if (IsLayoutDirty()) Layout();
}

void GridLayout::Layout() {
    // The flag and the child list are recorded even without a RectTransform; otherwise
    // IsLayoutDirty would stay true and LayoutIfDirty would call Layout each time.
    m_dirty = false;
    const std::vector<engine::GameObject*> children = ActiveChildren();
    m_laidOut.assign(children.begin(), children.end());
    auto* rect = dynamic_cast<RectTransform*>(Transform());
    if (!rect) return;
    const engine::Rect area = rect->Rect();
    const int n = static_cast<int>(children.size());
    if (n > 0) {
        const Vector2 cell = m_cellSize;
        const Vector2 gap = m_spacing;
        int columns = 1, rows = 1;
        if (m_constraint == GridConstraint::FixedColumnCount) {
            // The lower limit is repeated here because GridLayoutFields binds m_constraintCount
            // directly, past the clamp in SetConstraintCount.
            columns = std::max(1, m_constraintCount);
            rows = CeilDiv(n, columns);
        } else if (m_constraint == GridConstraint::FixedRowCount) {
            rows = std::max(1, m_constraintCount);
            columns = CeilDiv(n, rows);
        } else {
            // As many as fit the padded rectangle (a tiny tolerance keeps an exact fit from losing a cell).
            auto fit = [](float space, float size, float spacing) {
                // A cell plus gap of zero or less cannot be divided by, so the count is unlimited
                // here; the clamps below bring it down to what n children need.
                if (size + spacing <= 0.0f) return INT_MAX;
                // A line of k cells has k - 1 gaps, so one spacing is added to the space: 320
                // units with cells of 100 and gaps of 10 give 330 / 110 = 3.
                return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (size + spacing))));
            };
            columns = fit(area.width - static_cast<float>(m_padding.Horizontal()), cell.x, gap.x);
            rows = fit(area.height - static_cast<float>(m_padding.Vertical()), cell.y, gap.y);
        }
        int perLine = 0, usedX = 0, usedY = 0;
        if (m_startAxis == GridAxis::Horizontal) {
            // Capped by n so that a short line is aligned by its real length: two children where
            // five columns fit make a block two cells wide.
            perLine = std::clamp(columns, 1, n);
            usedX = perLine;
            usedY = std::clamp(rows, 1, CeilDiv(n, perLine));
        } else {
            perLine = std::clamp(rows, 1, n);
            usedY = perLine;
            usedX = std::clamp(columns, 1, CeilDiv(n, perLine));
        }
        const Vector2 required(usedX * cell.x + (usedX - 1) * gap.x, usedY * cell.y + (usedY - 1) * gap.y);
        const int anchor = static_cast<int>(m_childAlignment);
        // Reads the alignment value as row * 3 + column: 5 gives 5 % 3 = 2, so alignX is 1, and 5
        // / 3 = 1, so alignY is 0.5. They are the shares of the free space put before the block.
        const float alignX = static_cast<float>(anchor % 3) * 0.5f;
        const float alignY = static_cast<float>(anchor / 3) * 0.5f;
        const float startX = static_cast<float>(m_padding.left) +
                             (area.width - static_cast<float>(m_padding.Horizontal()) - required.x) * alignX;
        const float startY = static_cast<float>(m_padding.top) +
                             (area.height - static_cast<float>(m_padding.Vertical()) - required.y) * alignY;
        const bool fromRight = m_startCorner == GridCorner::UpperRight || m_startCorner == GridCorner::LowerRight;
        const bool fromBottom = m_startCorner == GridCorner::LowerLeft || m_startCorner == GridCorner::LowerRight;
        for (int i = 0; i < n; ++i) {
            // With three per line on the horizontal axis, child 5 gets x = 5 % 3 = 2 and y = 5 / 3
            // = 1; starting from the right mirrors x to 3 - 1 - 2 = 0.
            int x = m_startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
            int y = m_startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
            if (fromRight) x = usedX - 1 - x;
            if (fromBottom) y = usedY - 1 - y;
            auto* child = static_cast<RectTransform*>(children[static_cast<std::size_t>(i)]->Transform());
            // Distances from the top-left corner of the padded block; the child is anchored at the parent's
            // top-left, so its anchored position is its pivot point from there (y grows down the grid).
            const float left = startX + (cell.x + gap.x) * static_cast<float>(x);
            const float top = startY + (cell.y + gap.y) * static_cast<float>(y);
            const Vector2 pivot = child->Pivot();
            child->SetAnchorMin(Vector2(0.0f, 1.0f));
            child->SetAnchorMax(Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cell);
            // A 100 by 100 cell at left 110, top 0 with a centred pivot gives (160, -50); 1 -
            // pivot.y is needed because the pivot is measured from the bottom.
            child->SetAnchoredPosition(Vector2(left + cell.x * pivot.x, -(top + cell.y * (1.0f - pivot.y))));
        }
    }
    // Read after the children are written, so a version change those writes might cause on this
    // rectangle does not trigger another layout.
    m_laidOutVersion = rect->LayoutVersion();
}

void GridLayout::OnEnable() { m_dirty = true; }

SCOPESHOT_RECORD(RectOffset) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

struct GridLayoutFields {
    static void Describe(TypeBuilder<GridLayout>& type) {
        type.Field("padding", &GridLayout::m_padding);
        type.Field("cellSize", &GridLayout::m_cellSize);
        type.Field("spacing", &GridLayout::m_spacing);
        type.Field("startCorner", &GridLayout::m_startCorner);
        type.Field("startAxis", &GridLayout::m_startAxis);
        type.Field("childAlignment", &GridLayout::m_childAlignment);
        type.Field("constraint", &GridLayout::m_constraint);
        type.Field("constraintCount", &GridLayout::m_constraintCount);
    }
};

SCOPESHOT_COMPONENT(GridLayout, Component) {
    type.RequiresRect();
    GridLayoutFields::Describe(type);
}

} // namespace engine::ui
