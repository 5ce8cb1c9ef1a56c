// Grid layout: active children go into equal cells from the start corner along the start axis, the block aligned
// in the padded rectangle; it lays out only when children, settings or its own size change, so writing a child's
// position sticks until then.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/GridLayout.h"

namespace {

using namespace uitest;
using engine::ui::GridAxis;
using engine::ui::GridConstraint;
using engine::ui::GridCorner;
using engine::ui::GridLayout;
using engine::ui::TextAnchor;

class GridLayoutTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeOverlayCanvas();
        // 300 x 200, pivot at the top-left so that child corners read as offsets from it.
        m_grid = MakeRect(canvas, "Grid", {0, 0}, {300, 200}, {0.5f, 0.5f}, {0, 1});
        m_layout = m_grid->AddComponent<GridLayout>();
        m_layout->SetCellSize({100, 50});
        m_layout->SetSpacing({10, 5});
        m_layout->SetPadding({10, 0, 20, 0});
        for (int i = 0; i < 5; ++i) m_children.push_back(MakeRect(m_grid, "C" + std::to_string(i), {0, 0}, {1, 1}));
    }
    /// The top-left corner of child `i` relative to the grid's top-left corner (y down).
    Vector2 CellOf(int i) const {
        const auto corners = RectOf(m_children[static_cast<std::size_t>(i)])->WorldCorners();
        const auto grid = RectOf(m_grid)->WorldCorners();
        return Vector2(corners[1].x - grid[1].x, grid[1].y - corners[1].y);
    }
    GameObject* m_grid = nullptr;
    GridLayout* m_layout = nullptr;
    std::vector<GameObject*> m_children;
};

TEST_F(GridLayoutTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
    struct Case {
        const char* name;
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        int count;
        TextAnchor alignment;
        std::vector<Vector2> cells;
    };
    const std::vector<Case> cases = {
        {"two columns", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2,
         TextAnchor::UpperLeft, {{10, 20}, {120, 20}, {10, 75}, {120, 75}, {10, 130}}},
        {"flexible: two fit in 290", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 0,
         TextAnchor::UpperLeft, {{10, 20}, {120, 20}, {10, 75}, {120, 75}, {10, 130}}},
        {"from the lower right", GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2,
         TextAnchor::UpperLeft, {{120, 130}, {10, 130}, {120, 75}, {10, 75}, {120, 20}}},
        {"down the columns", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 2,
         TextAnchor::UpperLeft, {{10, 20}, {10, 75}, {120, 20}, {120, 75}, {230, 20}}},
        {"centred block", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2,
         TextAnchor::MiddleCenter, {{50, 30}, {160, 30}, {50, 85}, {160, 85}, {50, 140}}},
    };
    for (const Case& c : cases) {
        m_layout->SetStartCorner(c.corner);
        m_layout->SetStartAxis(c.axis);
        m_layout->SetConstraint(c.constraint);
        if (c.count > 0) m_layout->SetConstraintCount(c.count);
        m_layout->SetChildAlignment(c.alignment);
        Step();
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(CellOf(i).x, c.cells[static_cast<std::size_t>(i)].x, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(CellOf(i).y, c.cells[static_cast<std::size_t>(i)].y, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(RectOf(m_children[static_cast<std::size_t>(i)])->Rect().width, 100.0f, 1e-4f) << c.name;
        }
    }
}

TEST_F(GridLayoutTest, LaysOutOnlyWhenItsChildrenSettingsOrSizeChange) {
    m_layout->SetConstraint(GridConstraint::FixedColumnCount);
    Step();
    RectTransform* first = RectOf(m_children[0]);
    ASSERT_NEAR(CellOf(1).x, 120.0f, 1e-3f);

    // A written position sticks: moving a child is no reason to lay out.
    first->SetAnchoredPosition({400, -400});
    Step();
    EXPECT_NEAR(first->AnchoredPosition().x, 400.0f, 1e-4f);

    struct Change {
        const char* what;
        void (*apply)(GridLayoutTest&);
    };
    const std::vector<Change> changes = {
        {"a child deactivated", [](GridLayoutTest& t) { t.m_children[3]->SetActive(false); }},
        {"a child reactivated", [](GridLayoutTest& t) { t.m_children[3]->SetActive(true); }},
        {"a child added", [](GridLayoutTest& t) { MakeRect(t.m_grid, "Extra", {0, 0}, {1, 1}); }},
        {"children reordered", [](GridLayoutTest& t) { t.m_children[4]->Transform()->SetAsFirstSibling(); }},
        {"the grid resized", [](GridLayoutTest& t) { RectOf(t.m_grid)->SetSizeDelta({320, 200}); }},
        {"a setting changed", [](GridLayoutTest& t) { t.m_layout->SetSpacing({12, 5}); }},
    };
    for (const Change& c : changes) {
        first->SetAnchoredPosition({400, -400});
        c.apply(*this);
        Step();
        EXPECT_LT(first->AnchoredPosition().x, 300.0f) << c.what;
    }

    // A deactivated child leaves its cell to the next one.
    m_children[4]->Transform()->SetAsLastSibling();
    m_children[1]->SetActive(false);
    Step();
    EXPECT_NEAR(CellOf(2).x, 122.0f, 1e-3f);
    EXPECT_NEAR(CellOf(2).y, 20.0f, 1e-3f);
}

} // namespace
