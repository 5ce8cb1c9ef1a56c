#pragma once
/// Places the active children of its object in a grid of equal cells: each child is anchored at the top-left,
/// sized to `CellSize` and put in its cell, filling along `StartAxis` from `StartCorner`, the block of cells
/// aligned in the padded rectangle by `ChildAlignment`. The number of columns (or rows) is fixed by `Constraint`
/// or, when flexible, as many as fit. It lays out only when dirty: children added, removed, activated,
/// deactivated or reordered, a setting or its own size changed. Writing a child's anchored position does not
/// dirty it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

/// Padding in interface units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Component {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(const Vector2& size);
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(const Vector2& spacing);
    GridCorner StartCorner() const { return m_startCorner; }
    void SetStartCorner(GridCorner corner);
    GridAxis StartAxis() const { return m_startAxis; }
    void SetStartAxis(GridAxis axis);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);
    GridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint);
    /// Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count);

    /// Forces the next layout.
    void SetLayoutDirty() { m_dirty = true; }
    /// True when the children, a setting or the own size changed since the last layout.
    bool IsLayoutDirty() const;
    /// Lays the children out when dirty (the render step calls it before meshes are rebuilt).
    void LayoutIfDirty();
    /// Lays the children out now.
    void Layout();

    void OnEnable() override;

private:
    friend struct GridLayoutFields;
    std::vector<engine::GameObject*> ActiveChildren() const;

    RectOffset m_padding;
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing{0.0f, 0.0f};
    GridCorner m_startCorner = GridCorner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;

    bool m_dirty = true;
    std::vector<Ref<engine::GameObject>> m_laidOut;
    std::uint32_t m_laidOutVersion = 0;
};

} // namespace engine::ui

#include "engine/core/FieldCodec.h"
SCOPESHOT_RECORD_TYPE(engine::ui::RectOffset)
