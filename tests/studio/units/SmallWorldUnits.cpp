// The small world units: a billboard that takes the main camera's orientation, a goal flag whose bodies burst and
// come back, a grid stagger per column and a row of page dots.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/units/Billboard.h"
#include "studio/units/GoalFlag.h"
#include "studio/units/GridCellPositioner.h"
#include "studio/units/ListIndicator.h"
#include "support/EngineTest.h"

namespace {

using namespace Ardentix::Standard;
using engine::Vector3;

class SmallWorldUnits : public testsupport::EngineTest {
protected:
    // Gives null for an object with a plain transform. The callers use the result unchecked, so
    // their objects must be created with `true` as the second argument of Create.
    static engine::ui::RectTransform* RectOf(engine::GameObject* g) {
        return dynamic_cast<engine::ui::RectTransform*>(g->Transform());
    }
};

TEST_F(SmallWorldUnits, ABillboardTakesTheMainCamerasOrientationOnceThereIsOne) {
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->Transform()->SetPosition({0, 0, 10});
    auto* billboard = sign->AddComponent<Billboard>();
    Step();
    EXPECT_NEAR(engine::Quaternion::Angle(sign->Transform()->Rotation(), engine::Quaternion::Identity()), 0.0f, 1e-3f)
        << "no camera: unturned";

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::render::Camera>();
    cameraObject->Transform()->SetPosition({0, 0, 4});
    // The sign stands straight ahead on the z axis while the camera is turned by 20 and 30
    // degrees. A sign that turned to face the camera's position would therefore not match the
    // camera's rotation.
    cameraObject->Transform()->SetEulerAngles({20, 30, 0});
    Step();
    EXPECT_NEAR(engine::Quaternion::Angle(sign->Transform()->Rotation(), cameraObject->Transform()->Rotation()), 0.0f,
                0.05f);
    // Agrees with the unit vector from the camera at z = 4 to the sign at z = 10, (0, 0, 6) / 6.
    // The camera's own forward axis would have a z of only about 0.81.
    EXPECT_NEAR(billboard->direction.z, 1.0f, 1e-5f);

    // A new camera replaces a destroyed one.
    engine::Destroy(cameraObject);
    // A frame with no main camera at all, so the billboard has to get past the destroyed one
    // before a second exists.
    Step();
    engine::GameObject* second = engine::GameObject::Create("Camera2");
    second->SetTag("MainCamera");
    second->AddComponent<engine::render::Camera>();
    second->Transform()->SetEulerAngles({0, -45, 0});
    Step();
    EXPECT_NEAR(engine::Quaternion::Angle(sign->Transform()->Rotation(), second->Transform()->Rotation()), 0.0f, 0.05f);
}

TEST_F(SmallWorldUnits, AGoalFlagComesBackExactlyStillAndUprightAfterItBurst) {
    engine::GameObject* flag = engine::GameObject::Create("GoalFlag");
    // Inactive until blockParent and pillars are set, because the blocks are gathered from
    // blockParent by the time activation returns.
    flag->SetActive(false);
    flag->Transform()->SetPosition({0, 0, 5});
    engine::GameObject* parent = engine::GameObject::Create("Blocks");
    parent->Transform()->SetParent(flag->Transform(), false);
    auto body = [](const char* name, engine::Transform* under, Vector3 at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->Transform()->SetParent(under, false);
        g->Transform()->SetLocalPosition(at);
        g->AddComponent<engine::physics::BoxCollider>();
        return g->AddComponent<engine::physics::RigidBody>();
    };
    std::vector<Vector3> places{{-1, 0.5f, 0}, {1, 0.5f, 0}, {0, 1.5f, 0}};
    // Made in the order of `places`, since the checks below match blocks[i] with places[i].
    for (std::size_t i = 0; i < places.size(); ++i) body("Block", parent->Transform(), places[i]);
    engine::physics::RigidBody* inactiveBlock = body("Spare", parent->Transform(), {5, 5, 5});
    inactiveBlock->GameObject()->SetActive(false);
    // A child of the flag and not of the block parent, so it is reached through `pillars` alone
    // and does not add to the three blocks.
    engine::physics::RigidBody* pillar = body("Pillar", flag->Transform(), {3, 1, 0});
    auto* goal = flag->AddComponent<GoalFlag>();
    goal->blockParent = parent->Transform();
    goal->pillars = {pillar, nullptr};  // a missing pillar is skipped
    flag->SetActive(true);
    ASSERT_EQ(goal->blocks.size(), 3u) << "only active bodies count";

    // The second round shows that the remembered places survive a burst: if Touch or Init stored
    // the current positions again, the flag would come back scattered.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        goal->Touch();
        Step(30);
        EXPECT_FALSE(pillar->IsKinematic());
        EXPECT_GT(Vector3::Distance(goal->blocks[0]->Transform()->LocalPosition(), places[0]), 0.1f) << "burst";
        goal->Init();
        // Half a second after the return, so a body that was still falling or had kept speed from
        // the burst would have left its place by now.
        Step(30);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(goal->blocks[i]->IsKinematic());
            // Compared exactly: the block is put back at its stored local position rather than
            // moved near it. The positions are local, so the flag's own place at z = 5 does not
            // enter.
            EXPECT_EQ(goal->blocks[i]->Transform()->LocalPosition(), places[i]);
            EXPECT_NEAR(engine::Quaternion::Angle(goal->blocks[i]->Transform()->LocalRotation(),
                                                  engine::Quaternion::Identity()),
                        0.0f, 1e-3f);
        }
        EXPECT_EQ(pillar->Transform()->LocalPosition(), Vector3(3, 1, 0));
    }
}

class GridStagger : public SmallWorldUnits {
protected:
    engine::GameObject* grid = nullptr;
    std::vector<engine::GameObject*> cells;

    // Cells are added in child order, so with n columns cell i sits in row i / n and column i % n.
    // The grid stays inactive until its cells and extra heights are in place.
    void Make(int columns, int count, std::vector<float> extra) {
        grid = engine::GameObject::Create("Grid", true);
        grid->SetActive(false);
        RectOf(grid)->SetSizeDelta({400, 400});
        auto* layout = grid->AddComponent<engine::ui::GridLayout>();
        layout->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
        layout->SetConstraintCount(columns);
        layout->SetCellSize({100, 100});
        layout->SetSpacing({10, 10});
        grid->AddComponent<GridCellPositioner>()->additionalHeight = std::move(extra);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Cell", true);
            cell->Transform()->SetParent(grid->Transform(), false);
            cells.push_back(cell);
        }
        grid->SetActive(true);
    }
    // Larger values are higher up, so the rows run into the negative and extra height is added.
    float Y(int i) const { return RectOf(cells[static_cast<std::size_t>(i)])->AnchoredPosition().y; }
};

TEST_F(GridStagger, EachColumnSitsItsExtraHeightAboveThePlainRow) {
    Make(3, 6, {0, 40, 80});
    Step(2);
    struct Case {
        int child;
        float y;  // 0 - (100 x row + 10 x (row + 1)) + extra[column]
    };
    // Child 4 of three columns is in row 1, column 1: 0 - (100 + 20) + 40 = -80. Child 1 is in row
    // 0 of the same column: -10 + 40 = 30.
    for (const Case c : {Case{0, -10}, Case{1, 30}, Case{2, 70}, Case{3, -120}, Case{4, -80}, Case{5, -40}}) {
        SCOPED_TRACE(c.child);
        EXPECT_FLOAT_EQ(Y(c.child), c.y);
    }
}

TEST_F(GridStagger, AColumnWithoutAnEntryGetsNoExtraHeight) {
    // One entry for three columns: column 0 gets -10 + 25 = 15, and the other two stay at the
    // plain -10 without a read past the end of the list.
    Make(3, 3, {25});
    Step(2);
    EXPECT_FLOAT_EQ(Y(0), 15.0f);
    EXPECT_FLOAT_EQ(Y(1), -10.0f);
    EXPECT_FLOAT_EQ(Y(2), -10.0f);
}

TEST_F(GridStagger, AOneColumnGridIsLeftToTheLayout) {
    Make(1, 3, {500});
    // Laid out directly, before any frame, to record what the layout alone produces. If the extra
    // height were applied in the frames that follow, the cells would move by 500.
    grid->GetComponent<engine::ui::GridLayout>()->Layout();
    const std::vector<float> plain{Y(0), Y(1), Y(2)};
    Step(2);
    EXPECT_EQ((std::vector<float>{Y(0), Y(1), Y(2)}), plain);
}

class PageDots : public SmallWorldUnits {
protected:
    const engine::Color on = engine::Color::Yellow();
    const engine::Color off = engine::Color::Gray();
    ListIndicator* dots = nullptr;

    // The dots and their images exist before the row is activated, and Init is not called: the
    // indicator has to find and count them itself.
    void MakePrepared(int count) {
        engine::GameObject* row = engine::GameObject::Create("Dots", true);
        row->SetActive(false);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* dot = engine::GameObject::Create("Dot", true);
            dot->Transform()->SetParent(row->Transform(), false);
            dot->AddComponent<engine::ui::Image>();
        }
        dots = row->AddComponent<ListIndicator>();
        dots->UsePrepared = true;
        dots->selectedColor = on;
        dots->deselectedColor = off;
        row->SetActive(true);
    }
    // A dot counts as lit only if its colour equals `on` exactly; any other colour, not just
    // `off`, reads as unlit.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& image : dots->indicatorImages) lit.push_back(image->Color() == on);
        return lit;
    }
};

TEST_F(PageDots, ShowLightsOnlyTheChosenDotAndMoveStopsAtBothEndsWithoutRedrawing) {
    MakePrepared(5);
    ASSERT_EQ(dots->listNum, 5);
    dots->Show(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true, false, false}));
    // From 2 the two moves go to 3 and 4, the last of five dots, so the next move forward has
    // nowhere to go.
    dots->Move(true);
    dots->Move(true);
    EXPECT_EQ(dots->selectedIndex, 4);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, true}));
    // Red is neither of the indicator's own colours, so it stays only as long as no dot is
    // repainted.
    dots->indicatorImages[4]->SetColor(engine::Color::Red());  // would be repainted by a redraw
    dots->Move(true);
    EXPECT_EQ(dots->selectedIndex, 4);
    EXPECT_EQ(dots->indicatorImages[4]->Color(), engine::Color::Red());

    dots->Show(0);
    // The same stop at the lower end: the index stays at 0 and does not become -1.
    dots->Move(false);
    EXPECT_EQ(dots->selectedIndex, 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));

    dots->Show(7);  // outside the dots: all deselected, nothing read past the row
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(PageDots, InitCopiesTheTemplateOnceAndKeepsTheCopiesImages) {
    engine::GameObject* row = engine::GameObject::Create("Dots", true);
    engine::GameObject* dot = engine::GameObject::Create("Dot", true);
    dot->Transform()->SetParent(row->Transform(), false);
    dot->AddComponent<engine::ui::Image>();
    // The row is already active here, unlike in MakePrepared, so the template and colours are set
    // only after the component was added. Init has to read them when it is called.
    dots = row->AddComponent<ListIndicator>();
    dots->IndicatorObject = dot;
    dots->selectedColor = on;
    dots->deselectedColor = off;

    dots->Init(3);
    EXPECT_FALSE(dot->ActiveSelf());
    ASSERT_EQ(dots->indicatorImages.size(), 3u);
    // The template stays in the row beside its copies: 1 + 3 = 4 children.
    EXPECT_EQ(row->Children().size(), 4u);
    // The template is switched off, so the copies have to be active in their own right to be seen.
    for (const auto& image : dots->indicatorImages) EXPECT_TRUE(image->GameObject()->ActiveInHierarchy());
    dots->Show(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));

    // A second Init with a larger count adds nothing; otherwise the row would gain further dots
    // with each call.
    dots->Init(5);
    EXPECT_EQ(dots->indicatorImages.size(), 3u);
    EXPECT_EQ(row->Children().size(), 4u);
}

TEST_F(PageDots, InitWithPreparedDotsDoesNothing) {
    MakePrepared(2);
    // Asks for more dots than were prepared and with no template set, so the count must stay at
    // the two found on activation.
    dots->Init(4);
    EXPECT_EQ(dots->listNum, 2);
    EXPECT_EQ(dots->indicatorImages.size(), 2u);
}

} // namespace
