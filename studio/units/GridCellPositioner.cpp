/*
 * Rewrites the vertical position of grid cells after the layout has placed them. Each frame it
 * fetches the grid, makes it finish pending layout work, then derives every child's row and column
 * from its index and sets a new height.
 */
#include "studio/units/GridCellPositioner.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

void GridCellPositioner::LateUpdate() {
    engine::ui::GridLayout* grid = GetComponent<engine::ui::GridLayout>();
    gridLayoutGroup = grid;
    if (!grid) {
        // Logged once per component, as this check runs every frame.
        if (!m_missingLogged) {
            m_missingLogged = true;
            engine::Log::Warning("GridCellPositioner: no grid layout on " + GameObject()->Name() + "; cells stay");
        }
        return;
    }
    constraintCount = grid->ConstraintCount();
    if (constraintCount == 1) return;
    // The layout runs before drawing; letting it place the cells first keeps the stagger from being overwritten.
    grid->LayoutIfDirty();

    const auto& children = GameObject()->Children();
    childCount = static_cast<int>(children.size());
    const engine::Vector2 cell = grid->CellSize();
    const float spacing = grid->Spacing().y;
    const float top = static_cast<float>(grid->Padding().top);
    // Deliberate: inactive children take their place in the count, as the layout's own order does not.
    for (int i = 0; i < childCount; ++i) {
        // With 3 columns, child 4 lands in column 1, row 1.
        colNum = i % constraintCount;
        rowNum = i / constraintCount;
        // Heights fall with the row. With top padding 10, cell height 100 and spacing 20, row 0
        // gets 10 - 20 = -10 and row 1 gets 10 - (100 + 40) = -130; an extra height of 30 lifts
        // the latter to -100.
        baseHeight = top - (cell.y * static_cast<float>(rowNum) + spacing * static_cast<float>(rowNum + 1));
        engine::GameObject* cellObject = children[static_cast<std::size_t>(i)].get();
        child = cellObject->Transform();
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(cellObject->Transform());
        // A child without a rect is not moved but still uses up its index, so the cells after it
        // keep their columns.
        if (!rect) continue;
        const float extra =
            colNum < static_cast<int>(additionalHeight.size()) ? additionalHeight[static_cast<std::size_t>(colNum)] : 0.0f;
        newPos = {rect->AnchoredPosition().x, baseHeight + extra};
        rect->SetAnchoredPosition(newPos);
    }
}

SCOPESHOT_COMPONENT(GridCellPositioner, engine::Component) {
    type.Field("additionalHeight", &GridCellPositioner::additionalHeight);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
