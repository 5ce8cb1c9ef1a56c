#pragma once
/// Staggers the cells of the grid layout on its element vertically, column by column: late in every frame, after
/// the layout has placed them, column k is raised by `additionalHeight`[k] above its plain row height. A grid of one
/// column is left to the layout.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {
class Transform;
namespace ui {
class GridLayout;
}
} // namespace engine

namespace Ardentix::Standard {

class GridCellPositioner : public engine::Component {
public:
    /// The grid layout on the same element, taken again each frame.
    engine::Ref<engine::ui::GridLayout> gridLayoutGroup;
    /// Extra height of each column, one entry per column (set in the scene); a column without an entry gets 0.
    std::vector<float> additionalHeight;
    // Working values of the last pass.
    int constraintCount = 0;
    int childCount = 0;
    int colNum = 0;
    int rowNum = 0;
    float baseHeight = 0.0f;
    engine::Ref<engine::Transform> child;
    engine::Vector2 newPos;

    /// Every child i (inactive ones included): y = top padding − (cell height × row + spacing × (row + 1)) plus its
    /// column's extra height; x stays.
    void LateUpdate() override;

private:
    bool m_missingLogged = false;
};

} // namespace Ardentix::Standard
