// Canvas groups: alpha multiplies what is drawn below them (nested groups multiply on, a group ignoring its
// parents starts afresh), a group that is not interactable takes input from the selectables below it, and the
// draw list carries the faded colours while the meshes keep their own.

#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::ui::CanvasDrawList;
using engine::ui::CanvasGroup;
using engine::ui::UiSystem;

class CanvasGroups : public UiTest {
protected:
    /// The alpha byte of the first vertex drawn for the graphic on `object`.
    static int DrawnAlpha(const std::vector<CanvasDrawList>& lists, const GameObject* object) {
        for (const auto& list : lists)
            for (const auto& cmd : list.commands)
                if (cmd.graphic && cmd.graphic->GameObject() == object) return cmd.vertices.front().color.a;
        return -1;
    }
};

TEST_F(CanvasGroups, AlphaMultipliesDownTheTree) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* outer = MakeRect(canvas, "Outer", {0, 0}, {200, 200});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = MakeRect(outer, "Inner", {0, 0}, {200, 200});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    GameObject* image = MakeImage(inner, "Image", {0, 0}, {50, 50})->GameObject();
    GameObject* outside = MakeImage(canvas, "Outside", {0, 0}, {50, 50})->GameObject();

    auto lists = UiSystem::Get().BuildDrawLists();
    EXPECT_EQ(DrawnAlpha(lists, image), 64);  // 255 x 0.25, rounded
    EXPECT_EQ(DrawnAlpha(lists, outside), 255);
    EXPECT_EQ(image->GetComponent<engine::ui::Image>()->Mesh().Vertices()[0].color.a, 255);

    innerGroup->SetIgnoreParentGroups(true);
    lists = UiSystem::Get().BuildDrawLists();
    EXPECT_EQ(DrawnAlpha(lists, image), 128);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*image), 0.5f);

    // Alpha is clamped to 0..1; a disabled group counts for nothing.
    innerGroup->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(innerGroup->Alpha(), 1.0f);
    innerGroup->SetEnabled(false);
    lists = UiSystem::Get().BuildDrawLists();
    EXPECT_EQ(DrawnAlpha(lists, image), 128);
}

TEST_F(CanvasGroups, AGroupThatIsNotInteractableTakesInputFromItsSelectables) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* panel = MakeRect(canvas, "Panel", {0, 0}, {300, 300});
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* g = MakeImage(panel, "Button", {0, 0}, {100, 60})->GameObject();
    auto* button = g->AddComponent<engine::ui::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->Interactable());
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->TargetGraphic()->TintColor(), button->Colors().disabledColor);

    // A nested group that ignores its parents gives the input back.
    GameObject* island = MakeRect(panel, "Island", {0, 0}, {300, 300});
    auto* islandGroup = island->AddComponent<CanvasGroup>();
    islandGroup->SetIgnoreParentGroups(true);
    g->Transform()->SetParent(island->Transform(), false);
    EXPECT_TRUE(button->IsInteractable());
    Click(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasGroups, DrawListsClipToEveryEnclosingMask) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* outer = MakeRect(canvas, "Outer", {0, 0}, {200, 100});
    outer->AddComponent<engine::ui::RectMask>();
    GameObject* inner = MakeRect(outer, "Inner", {50, 0}, {200, 200});
    inner->AddComponent<engine::ui::RectMask>();
    GameObject* image = MakeImage(inner, "Image", {0, 0}, {500, 500})->GameObject();
    const auto lists = UiSystem::Get().BuildDrawLists();
    for (const auto& list : lists)
        for (const auto& cmd : list.commands) {
            if (cmd.graphic->GameObject() != image) continue;
            ASSERT_TRUE(cmd.clipped);
            // Outer spans x 170..370, y 490..590 on the screen; inner x 220..420, y 440..640.
            EXPECT_FLOAT_EQ(cmd.clipRect.XMin(), 220.0f);
            EXPECT_FLOAT_EQ(cmd.clipRect.XMax(), 370.0f);
            EXPECT_FLOAT_EQ(cmd.clipRect.YMin(), 490.0f);
            EXPECT_FLOAT_EQ(cmd.clipRect.YMax(), 590.0f);
            return;
        }
    FAIL() << "the image was not drawn";
}

} // namespace
