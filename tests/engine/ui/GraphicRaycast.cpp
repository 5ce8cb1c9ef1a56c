// Graphic ray casts list every element under a point, topmost first: only enabled ray-cast targets on active
// objects, never below a group that stops ray casts, only inside every enclosing mask, edges included, whatever
// their alpha; canvases are ordered by sorting order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/ScriptTargets.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtility.h"

namespace {

using namespace uitest;
using engine::ui::EventSystem;
using engine::ui::RaycastResult;

// Keeps the order of the hits and writes one entry for each, with "?" standing for a hit that has
// no object, so a comparison checks count and order as well as names.
std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) out.push_back(r.GameObject() ? r.GameObject()->Name() : "?");
    return out;
}

class GraphicRaycast : public UiTest {
protected:
    // `canvasPoint` is measured from the middle of the screen; Screen() turns it into pixels, so
    // {10, 5} becomes (280, 545) on the 540 x 1080 screen. The vector is new on each call, so hits
    // of an earlier cast can't leak into the next list.
    std::vector<std::string> At(Vector2 canvasPoint) {
        std::vector<RaycastResult> results;
        EventSystem::Current().RaycastAll(Screen(canvasPoint), results);
        return Names(results);
    }
};

TEST_F(GraphicRaycast, ListsEveryElementUnderThePointTopmostFirst) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {300, 300})->GameObject();
    MakeImage(panel, "Back", {0, 0}, {100, 100});
    MakeImage(panel, "Front", {20, 0}, {100, 100});
    MakeImage(canvas, "Elsewhere", {200, 200}, {50, 50});
    // Panel spans -150 to 150, Back -50 to 50 and Front -30 to 70 in x, so 0 lies in all three. A
    // child comes before its parent and a later sibling before an earlier one.
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Front", "Back", "Panel"}));
    EXPECT_EQ(At({-60, 0}), (std::vector<std::string>{"Panel"}));
    // Reordering siblings reorders the hits.
    panel->Transform()->Find("Back")->SetAsLastSibling();
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Back", "Front", "Panel"}));
}

TEST_F(GraphicRaycast, OnlyEnabledActiveTargetsCountWhateverTheirAlpha) {
    GameObject* canvas = MakeOverlayCanvas();
    MakeImage(canvas, "Base", {0, 0}, {100, 100});
    MakeImage(canvas, "NotTarget", {0, 0}, {100, 100})->SetRaycastTarget(false);
    MakeImage(canvas, "Disabled", {0, 0}, {100, 100})->SetEnabled(false);
    MakeImage(canvas, "Inactive", {0, 0}, {100, 100})->GameObject()->SetActive(false);
    // Alpha 0 hides the image from the eye but not from the cast; being the last sibling, it even
    // comes first.
    MakeImage(canvas, "Invisible", {0, 0}, {100, 100})->SetColor({1, 1, 1, 0});
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Invisible", "Base"}));
}

TEST_F(GraphicRaycast, EdgesAreInside) {
    GameObject* canvas = MakeOverlayCanvas();
    MakeImage(canvas, "Box", {0, 0}, {100, 40});
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The box reaches from (-50, -20) to (50, 20). Two corners and one side lie exactly on the
    // limit, and the misses are half a unit beyond it.
    const std::vector<Case> cases = {{{50, 20}, true},  {{-50, -20}, true}, {{50, 0}, true},
                                     {{50.5f, 0}, false}, {{0, -20.5f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(!At(c.point).empty(), c.hit) << c.point.x << ", " << c.point.y;
}

TEST_F(GraphicRaycast, GroupsThatStopRayCastsHideTheirSubtree) {
    GameObject* canvas = MakeOverlayCanvas();
    MakeImage(canvas, "Beneath", {0, 0}, {100, 100});
    GameObject* group = MakeRect(canvas, "Group", {0, 0}, {100, 100});
    auto* cg = group->AddComponent<engine::ui::CanvasGroup>();
    MakeImage(group, "Covered", {0, 0}, {100, 100});
    GameObject* own = MakeRect(group, "Own", {0, 0}, {100, 100});
    MakeImage(own, "Independent", {0, 0}, {100, 100});
    // Ignoring its parents cuts this group off from the outer one, so its subtree follows only its
    // own flag, which is left at its default.
    auto* ownGroup = own->AddComponent<engine::ui::CanvasGroup>();
    ownGroup->SetIgnoreParentGroups(true);

    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Independent", "Covered", "Beneath"}));
    cg->SetBlocksRaycasts(false);
    // The pointer reaches what lies beneath; a group that ignores its parents still blocks.
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Independent", "Beneath"}));
    // A disabled group has no say, although its flag is still false, so Covered is hit again and
    // the count returns to three.
    cg->SetEnabled(false);
    EXPECT_EQ(At({0, 0}).size(), 3u);
}

TEST_F(GraphicRaycast, MasksCutOffWhatLiesOutsideThem) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* viewport = MakeImage(canvas, "Viewport", {0, 0}, {100, 100})->GameObject();
    viewport->AddComponent<engine::ui::RectMask>();
    MakeImage(viewport, "Long", {0, 0}, {400, 50});
    EXPECT_EQ(At({40, 0}), (std::vector<std::string>{"Long", "Viewport"}));
    // 150 is inside Long, which spans -200 to 200; only the mask on its parent turns it into a
    // miss.
    EXPECT_TRUE(At({150, 0}).empty());
    // The mask's own edge is inside.
    EXPECT_EQ(At({50, 0}), (std::vector<std::string>{"Long", "Viewport"}));
}

TEST_F(GraphicRaycast, HigherSortingOrderCanvasesComeFirst) {
    GameObject* low = MakeOverlayCanvas("Low", 0);
    GameObject* high = MakeOverlayCanvas("High", 5);
    MakeImage(high, "OnHigh", {0, 0}, {50, 50});
    MakeImage(low, "OnLow", {0, 0}, {50, 50});
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"OnHigh", "OnLow"}));
    // -1 is below the other canvas's 0, so the order flips at the next cast, without a frame step
    // between.
    high->GetComponent<engine::ui::Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"OnLow", "OnHigh"}));

    // One canvas's own ray cast lists only its graphics; a disabled canvas lists nothing.
    std::vector<RaycastResult> results;
    // This goes straight to one raycaster and past the event system, which is what gathers hits
    // from several canvases.
    low->GetComponent<engine::ui::GraphicRaycaster>()->Raycast(Screen({0, 0}), results);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"OnLow"}));
    low->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"OnHigh"}));
}

TEST_F(GraphicRaycast, HitsCarryScreenAndWorldPointsAndDepth) {
    GameObject* canvas = MakeOverlayCanvas();
    MakeImage(canvas, "A", {0, 0}, {50, 50});
    MakeImage(canvas, "B", {0, 0}, {50, 50});
    std::vector<RaycastResult> results;
    EventSystem::Current().RaycastAll(Screen({10, 5}), results);
    ASSERT_EQ(results.size(), 2u);
    // B is the later sibling and lies on top: the larger depth comes first, while `index` counts
    // places in the sorted list from 0.
    EXPECT_GT(results[0].depth, results[1].depth);
    EXPECT_EQ(results[0].index, 0);
    EXPECT_EQ(results[1].index, 1);
    // An overlay canvas without a scaler has world units equal to pixels, so both points agree:
    // 270 + 10 = 280 and 540 + 5 = 545.
    EXPECT_FLOAT_EQ(results[0].worldPosition.x, 280.0f);
    EXPECT_FLOAT_EQ(results[0].worldPosition.y, 545.0f);
    EXPECT_FLOAT_EQ(results[0].screenPosition.x, 280.0f);
    EXPECT_NE(results[0].graphic.Get(), nullptr);
}

TEST_F(GraphicRaycast, CameraCanvasesAreCastThroughTheirCamera) {
    GameObject* cameraObject = GameObject::Create("UiCamera");
    cameraObject->Transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::render::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    GameObject* canvas = GameObject::Create("CameraCanvas", true);
    auto* c = canvas->AddComponent<engine::ui::Canvas>();
    c->SetRenderMode(engine::ui::RenderMode::Camera);
    // The camera stands at z = -10, so a plane distance of 10 puts the canvas at z = 0. Its height
    // of 1080 units is scaled into the view's 10 world units.
    c->SetPlaneDistance(10.0f);
    c->SetWorldCamera(camera);
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    MakeImage(canvas, "Square", {0, 0}, {100, 100});
    MakeImage(canvas, "Side", {200, 0}, {100, 100});

    // Canvas units match screen pixels (no scaler), wherever the canvas sits in the world.
    EXPECT_EQ(At({0, 0}), (std::vector<std::string>{"Square"}));
    EXPECT_EQ(At({49, 49}), (std::vector<std::string>{"Square"}));
    EXPECT_TRUE(At({60, 0}).empty());
    EXPECT_EQ(At({180, 0}), (std::vector<std::string>{"Side"}));
    std::vector<RaycastResult> results;
    EventSystem::Current().RaycastAll(Screen({0, 0}), results);
    ASSERT_EQ(results.size(), 1u);
    // The distance is in world units from the camera to the canvas plane, not in canvas units.
    EXPECT_NEAR(results[0].distance, 10.0f, 1e-3f);
}

TEST_F(GraphicRaycast, InputScriptsPressInterfaceObjectsAtTheirCentre) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* button = MakeImage(canvas, "Button", {-30, 45}, {80, 20})->GameObject();
    Vector2 centre;
    ASSERT_TRUE(engine::ui::ScreenCenterOf(*button, centre));
    EXPECT_FLOAT_EQ(centre.x, 240.0f);
    EXPECT_FLOAT_EQ(centre.y, 585.0f);
    // A pivot away from the centre does not move the point pressed.
    RectOf(button)->SetPivot({0, 0});
    // The anchored position now places the lower-left corner at (240, 585), so the middle of the
    // 80 x 20 rectangle is at 240 + 40 = 280 and 585 + 10 = 595.
    ASSERT_TRUE(engine::ui::ScreenCenterOf(*button, centre));
    EXPECT_FLOAT_EQ(centre.x, 280.0f);
    EXPECT_FLOAT_EQ(centre.y, 595.0f);
    // The input scripts' path resolver answers through it; objects outside canvases are not interface objects.
    std::string error;
    ASSERT_TRUE(engine::input::ScriptTargets::Resolve("Canvas/Button", centre, error)) << error;
    EXPECT_FLOAT_EQ(centre.x, 280.0f);
    GameObject* loose = GameObject::Create("Loose", true);
    EXPECT_FALSE(engine::ui::ScreenCenterOf(*loose, centre));
}

} // namespace
