// Interface rectangles: size and local position follow from the parent's rectangle, the anchors, the pivot, the
// anchored position and the size delta; offsets, position writes and re-parenting keep the rules; a tree read from
// content and copied under a parent lands where its anchors say.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Content.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace {

using namespace uitest;
using engine::Rect;

// Checks each axis by itself, with a small tolerance for float rounding; the text names the case
// and the axis in a failure.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y";
}

class RectLayout : public UiTest {};

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheChild) {
    struct Case {
        const char* name;
        Vector2 parentPivot;
        // The inputs written to the child, followed by the values expected from them. Size is
        // parent size x (anchorMax - anchorMin) + sizeDelta. Offset min is anchored - pivot x
        // sizeDelta, and offset max is anchored + (1 - pivot) x sizeDelta. For the centre point
        // that gives (10, 20) - (20, 15) = (-10, 5) and (10, 20) + (20, 15) = (30, 35).
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // The local position is measured from the parent's pivot. For the top-left corner the
        // anchor is at (-100, 50), and adding (5, -5) gives (-95, 45). With the parent's pivot in
        // its own corner, the lower-right anchor is at (200, 0).
        Vector2 size, localPosition, offsetMin, offsetMax;
    };
    // Parent: 200 x 100.
    const std::vector<Case> cases = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30},
         {40, 30}, {10, 20}, {-10, 5}, {30, 35}},
        {"stretched with margins", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
         {180, 90}, {0, 0}, {10, 5}, {-10, -5}},
        {"top-left corner", {0.5f, 0.5f}, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20},
         {50, 20}, {-95, 45}, {5, -25}, {55, -5}},
        {"lower-right of a corner-pivoted parent", {0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 30},
         {30, 30}, {200, 0}, {-30, 0}, {0, 30}},
        {"horizontal band", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {-40, 20},
         {160, 20}, {10, 0}, {30, -10}, {-10, 10}},
        {"stretch with an off-centre pivot", {0.5f, 0.5f}, {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0},
         {100, 100}, {-50, -50}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* parent = MakeRect(nullptr, "Parent", {0, 0}, {200, 100}, {0.5f, 0.5f}, c.parentPivot);
        GameObject* child = MakeRect(parent, "Child", {0, 0}, {0, 0});
        RectTransform* r = RectOf(child);
        // The child starts with zero position and size. Anchor and pivot writes keep the anchored
        // position and the size delta, so the result does not hinge on the order of these five
        // writes.
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchored);
        r->SetSizeDelta(c.sizeDelta);
        ExpectNear(r->Rect().Size(), c.size, std::string(c.name) + " size");
        ExpectNear(Vector2(r->LocalPosition().x, r->LocalPosition().y), c.localPosition,
                   std::string(c.name) + " local position");
        ExpectNear(r->OffsetMin(), c.offsetMin, std::string(c.name) + " offset min");
        ExpectNear(r->OffsetMax(), c.offsetMax, std::string(c.name) + " offset max");
        // A rectangle is given in its own space with the pivot at the origin, so its lower-left
        // corner is -pivot x size: (0, -20) for the 50 x 20 case with pivot (0, 1).
        ExpectNear(r->Rect().Min(), Vector2(-c.pivot.x * c.size.x, -c.pivot.y * c.size.y),
                   std::string(c.name) + " rect min");
        engine::Destroy(parent);
        Step();
    }
}

TEST_F(RectLayout, WritesKeepTheDocumentedValues) {
    GameObject* parent = MakeRect(nullptr, "Parent", {0, 0}, {200, 100});
    RectTransform* r = RectOf(MakeRect(parent, "Child", {10, 20}, {40, 30}));

    // Anchors and pivot keep the anchored position and the size delta.
    r->SetAnchorMin({0, 0});
    // With the pivot in the lower-left corner the anchored position and offset min are the same
    // point, which keeps the numbers below simple.
    r->SetPivot({0, 0});
    ExpectNear(r->AnchoredPosition(), {10, 20}, "anchored after anchor write");
    ExpectNear(r->SizeDelta(), {40, 30}, "size delta after anchor write");
    // Size = parent x (max - min) + delta = (100 + 40, 50 + 30) with anchors (0,0)-(0.5,0.5).
    ExpectNear(r->Rect().Size(), {140, 80}, "size with new anchors");

    // Offsets move one corner and keep the other.
    const Vector2 farCorner = r->OffsetMax();
    // Offset min goes from (10, 20) to (-5, -6) while offset max stays at (50, 50), so the size
    // delta has to grow from (40, 30) to (55, 56).
    r->SetOffsetMin({-5, -6});
    ExpectNear(r->OffsetMin(), {-5, -6}, "offset min written");
    ExpectNear(r->OffsetMax(), farCorner, "offset max kept");

    // A position write moves the anchored position along; the size stays.
    const Vector2 size = r->Rect().Size();
    r->SetLocalPosition(r->LocalPosition() + Vector3(7, -3, 0));
    // The move is added to the offset: (-5, -6) + (7, -3) = (2, -9).
    ExpectNear(r->OffsetMin(), {2, -9}, "offset min after a position write");
    ExpectNear(r->Rect().Size(), size, "size after a position write");
    // The parent is neither turned nor scaled, so one unit in the world is also one unit in its
    // space.
    r->SetPosition(r->Position() + Vector3(1, 1, 0));
    ExpectNear(r->OffsetMin(), {3, -8}, "offset min after a world position write");

    // Rotation and scale writes leave the layout alone.
    const Vector2 anchored = r->AnchoredPosition();
    r->SetLocalScale({2, 2, 1});
    r->SetLocalEulerAngles({0, 0, 30});
    ExpectNear(r->AnchoredPosition(), anchored, "anchored after scale and rotation");
}

TEST_F(RectLayout, ChildrenFollowTheirParentsRectangle) {
    GameObject* parent = MakeRect(nullptr, "Parent", {0, 0}, {200, 100});
    RectTransform* stretched = RectOf(MakeRect(parent, "Stretched", {0, 0}, {-20, -20}));
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    // Anchor and pivot are both the upper-right corner, so the rectangle's position is that corner
    // of the stretched parent.
    RectTransform* corner = RectOf(MakeRect(stretched->GameObject(), "Corner", {0, 0}, {10, 10}, {1, 1}, {1, 1}));

    // Only the topmost rectangle is written, and no frame runs before the reads below, so both
    // descendants must be up to date at once. The stretched child becomes 400 - 20 by 300 - 20,
    // and half of that puts its corner at (190, 140).
    RectOf(parent)->SetSizeDelta({400, 300});
    ExpectNear(stretched->Rect().Size(), {380, 280}, "stretched child resized");
    // The grandchild keeps its corner: its upper-right corner sits on the stretched child's.
    ExpectNear(Vector2(corner->Position().x, corner->Position().y), {190, 140}, "grandchild at the corner");
    // The corners run clockwise from the lower left; other tests here index them by that order.
    const auto corners = corner->WorldCorners();
    ExpectNear(Vector2(corners[0].x, corners[0].y), {180, 130}, "lower-left corner");
    ExpectNear(Vector2(corners[1].x, corners[1].y), {180, 140}, "upper-left corner");
    ExpectNear(Vector2(corners[2].x, corners[2].y), {190, 140}, "upper-right corner");
    ExpectNear(Vector2(corners[3].x, corners[3].y), {190, 130}, "lower-right corner");

    // A plain parent is a zero rectangle at its origin: the anchored position is the local position.
    GameObject* plain = GameObject::Create("Plain");
    // The anchor (1, 1) makes no difference here, as all corners of a zero rectangle are the same
    // point.
    RectTransform* free = RectOf(MakeRect(plain, "Free", {12, 34}, {50, 50}, {1, 1}));
    ExpectNear(Vector2(free->LocalPosition().x, free->LocalPosition().y), {12, 34}, "under a plain parent");
    ExpectNear(free->Rect().Size(), {50, 50}, "size under a plain parent");
}

TEST_F(RectLayout, ReparentingKeepsTheWorldPositionOrTheLocalValues) {
    GameObject* a = MakeRect(nullptr, "A", {0, 0}, {200, 200});
    GameObject* b = MakeRect(nullptr, "B", {100, 50}, {100, 100});
    // A's upper-right corner is at (100, 100), so the child starts at (110, 110) in the world.
    RectTransform* child = RectOf(MakeRect(a, "Child", {10, 10}, {20, 20}, {1, 1}));
    const Vector3 world = child->Position();

    // With true the world position is kept and the anchored position is worked out anew under the
    // new parent.
    child->SetParent(b->Transform(), true);
    EXPECT_NEAR(child->Position().x, world.x, 1e-4f);
    EXPECT_NEAR(child->Position().y, world.y, 1e-4f);
    // Under B (corner anchor at (150, 100) in world) the world point (110, 110) is anchored at (-40, 10).
    ExpectNear(child->AnchoredPosition(), {-40, 10}, "anchored after a world-keeping move");
    ExpectNear(child->SizeDelta(), {20, 20}, "size delta kept");

    // With false the stored values are kept and the world position changes: A's corner (100, 100)
    // + (-40, 10) = (60, 110).
    child->SetParent(a->Transform(), false);
    ExpectNear(child->AnchoredPosition(), {-40, 10}, "anchored kept by a local move");
    ExpectNear(Vector2(child->Position().x, child->Position().y), {60, 110}, "placed by its anchors under A");
}

TEST_F(RectLayout, ContentRectanglesLandWhereTheirAnchorsSay) {
    const std::string text = R"({
        "name": "Panel",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
        "children": [
            {"name": "Badge",
             "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5, 2],
                      "sizeDelta": [30, 30]}}
        ]
    })";
    // Owns the built template, so it has to outlive the Instantiate call that reads it through a
    // raw pointer.
    std::vector<std::shared_ptr<GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::Content::BuildText("test/Panel.json", text, true, roots, error)) << error;
    roots.front()->SetTemplateRaw(true);

    GameObject* host = MakeRect(nullptr, "Host", {0, 0}, {300, 200});
    // The copy keeps its local values under the host, so the panel's anchors stretch it to 300 -
    // 40 by 200 - 40.
    GameObject* panel = engine::Instantiate(roots.front().get(), host->Transform(), false);
    ASSERT_NE(panel, nullptr);
    RectTransform* p = RectOf(panel);
    ExpectNear(p->Rect().Size(), {260, 160}, "panel stretched inside the host");
    // The badge's pivot is its upper-right corner, so its position can be compared with that
    // corner directly.
    RectTransform* badge = RectOf(panel->Transform()->Find("Badge")->GameObject());
    // The badge's upper-right corner is 5 units inside the panel's, which is 20 inside the host's (150, 100).
    ExpectNear(Vector2(badge->Position().x, badge->Position().y), {125, 75}, "badge at its corner");
    // Anchors work in x and y alone; the third number of the content's anchored position passes
    // through to the local z unchanged.
    EXPECT_FLOAT_EQ(badge->AnchoredPosition3D().z, 2.0f);
    EXPECT_FLOAT_EQ(badge->LocalPosition().z, 2.0f);
}

TEST_F(RectLayout, AScreenReadFromASceneFileIsLaidOutInPixels) {
    // A plain root above the canvas, as the main interface scene has it; the scaler makes 1024 x 2048 units of a
    // 540 x 1080 screen.
    const std::string scene = R"({"objects": [{"name": "UIRoot", "children": [
        {"name": "Canvas", "components": [
            {"type": "Canvas"},
            {"type": "CanvasScaler",
             "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1024, 2048]}},
            {"type": "GraphicRaycaster"}],
         "children": [
            {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]},
             "components": [{"type": "Image"}],
             "children": [
                {"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                            "sizeDelta": [10, 10]}},
                {"name": "Hidden", "active": false,
                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40]}}
             ]}
         ]}
    ]},
    {"name": "Props", "children": [
        {"name": "Box", "rect": {"sizeDelta": [200, 200]},
         "children": [{"name": "Tip", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [4, 4]}}]}
    ]}]})";
    testsupport::TempDir dir;
    // The build list names the scenes, and its first entry is the one LoadFirstScene opens, so it
    // must match the scene file's name.
    dir.Write("content/scenes/build.json", R"(["UI"])");
    dir.Write("content/scenes/UI.json", scene);
    // The content root is shared by the whole program, so it is remembered here and put back once
    // the scene is loaded.
    const std::string saved = engine::Resources::ContentFolder();
    engine::Resources::SetRoot(dir.Str());
    std::string error;
    ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
    ASSERT_TRUE(engine::Scenes::LoadFirstScene());
    // SetRoot takes the folder above the content folder, so the "/content" ending is cut from the
    // saved path first.
    engine::Resources::SetRoot(saved.substr(0, saved.size() - std::string("/content").size()));

    // Pixels per canvas unit, about 0.527. The height gives the same factor, 1080 / 2048, so it
    // does not matter which axis the scaler goes by.
    const float s = 540.0f / 1024.0f;
    GameObject* panel = engine::Scenes::Active().RootObjects().front()->Transform()->Find("Canvas/Panel")->GameObject();
    const auto corner = RectOf(panel->Transform()->Find("Corner")->GameObject())->WorldCorners();
    // The canvas centre is at pixel (270, 540). The panel reaches 1024 / 2 - 50 = 462 units to the
    // side and 2048 / 2 - 50 = 974 units up, so this corner is at about (513.6, 1053.6).
    EXPECT_NEAR(corner[2].x, 270.0f + 462.0f * s, 1e-3f);
    EXPECT_NEAR(corner[2].y, 540.0f + 974.0f * s, 1e-3f);
    // An inactive part is laid out too once it shows.
    GameObject* hidden = panel->Transform()->Find("Hidden")->GameObject();
    hidden->SetActive(true);
    const auto band = RectOf(hidden)->WorldCorners();
    // The band stretches along the panel's bottom edge with its pivot on that edge, so its
    // lower-left corner is also the panel's.
    EXPECT_NEAR(band[0].x, 270.0f - 462.0f * s, 1e-3f);
    EXPECT_NEAR(band[0].y, 540.0f - 974.0f * s, 1e-3f);
    // The band is 40 units high, about 21.1 pixels.
    EXPECT_NEAR(band[1].y - band[0].y, 40.0f * s, 1e-3f);
    // Outside any canvas, under a plain root, a rectangle whose parent never changes size is placed as well.
    GameObject* props = engine::Scenes::Active().RootObjects().back();
    // Box is 200 x 200 around the origin of its plain parent, so its upper-right anchor, where Tip
    // is centred, lies at (100, 100).
    const Vector3 tip = props->Transform()->Find("Box/Tip")->Position();
    EXPECT_NEAR(tip.x, 100.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 100.0f, 1e-4f);
}

TEST_F(RectLayout, SizeAlongOneAxisAndInsetsFromAnEdge) {
    GameObject* parent = MakeRect(nullptr, "Parent", {0, 0}, {200, 100});
    RectTransform* r = RectOf(MakeRect(parent, "Child", {0, 0}, {0, 0}));
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    // The anchors stay stretched, so the width of 50 has to come from a size delta of 50 - 200 =
    // -150. The height still follows the parent.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    ExpectNear(r->Rect().Size(), {50, 100}, "horizontal size set through stretching anchors");

    // Changes the vertical axis alone: the width of 50 set above must survive.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    ExpectNear(r->Rect().Size(), {50, 30}, "size from the top edge");
    const auto corners = r->WorldCorners();
    EXPECT_NEAR(corners[1].y, 40.0f, 1e-4f);  // 10 below the parent's top edge at 50
    EXPECT_NEAR(corners[0].y, 10.0f, 1e-4f);
}

} // namespace

namespace {

TEST_F(RectLayout, AnInterfaceComponentOnALiveObjectReplacesItsTransformEverywhere) {
    GameObject* g = GameObject::Create("Plain");
    g->Transform()->SetLocalPosition({1, 2, 3});
    Step();
    // Kept for its address alone. Once the image is added this transform is gone, so the pointer
    // may be compared but not followed.
    const engine::Transform* plain = g->Transform();
    // An interface component needs a rectangle, so adding it swaps the plain transform for a
    // RectTransform that takes over the local position.
    g->AddComponent<engine::ui::Image>();
    EXPECT_NE(g->Transform(), plain);
    EXPECT_EQ(g->Transform()->LocalPosition(), Vector3(1, 2, 3));
    // The world no longer lists the freed transform: the frame's broadcasts walk the created list.
    bool listed = false, rectListed = false;
    engine::World::Get().ForEachCreated([&](engine::Component& c) {
        listed = listed || &c == static_cast<const engine::Component*>(plain);
        // The new transform has to be in the list too, or the frame's broadcasts would pass it by.
        rectListed = rectListed || &c == static_cast<engine::Component*>(g->Transform());
    });
    EXPECT_FALSE(listed);
    EXPECT_TRUE(rectListed);
    // Runs two whole frames over the changed list; nothing is checked afterwards, they just have
    // to complete.
    Step(2);
}

} // namespace
