// What canvases hand to the renderer each frame: every enabled root canvas, its graphics in hierarchy order with
// overlay vertices in screen pixels, overlays by sorting order, tints applied, disabled canvases left out.

#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace uitest;
using engine::render::Renderer2D;

class CanvasDrawing : public UiTest {};

TEST_F(CanvasDrawing, EachFrameSubmitsTheEnabledRootCanvasesInOrder) {
    GameObject* top = MakeOverlayCanvas("Top", 3);
    GameObject* bottom = MakeOverlayCanvas("Bottom", 1);
    MakeImage(top, "T", {0, 0}, {10, 10});
    GameObject* parent = MakeImage(bottom, "First", {-100, 0}, {20, 20})->GameObject();
    MakeImage(parent, "Child", {0, 0}, {10, 10});
    MakeImage(bottom, "Last", {100, 0}, {20, 20});
    GameObject* nested = MakeRect(bottom, "Nested", {0, 0}, {50, 50});
    nested->AddComponent<engine::ui::Canvas>();
    MakeImage(nested, "InNested", {0, 0}, {10, 10});
    Step();

    const auto& lists = engine::ui::RenderLink::LastSubmitted();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas.Get(), bottom->GetComponent<engine::ui::Canvas>());
    std::vector<std::string> order;
    for (const auto& cmd : lists[0].commands) order.push_back(cmd.graphic->GameObject()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Child", "Last", "InNested"}));
    // Overlay vertices are screen pixels: "Last" spans x 360..380 around the screen centre's y.
    const auto& last = lists[0].commands[2].vertices;
    EXPECT_FLOAT_EQ(last[0].position.x, 360.0f);
    EXPECT_FLOAT_EQ(last[0].position.y, 530.0f);
    EXPECT_FLOAT_EQ(last[2].position.x, 380.0f);

    // The renderer got the same canvases, each draw within its canvas's indices.
    const auto& submitted = Renderer2D::SubmittedCanvases();
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_EQ(submitted[0].sortingOrder, 1);
    EXPECT_EQ(submitted[0].space, engine::render::CanvasSpace::Overlay);
    ASSERT_EQ(submitted[0].draws.size(), 4u);
    for (const auto& d : submitted[0].draws) EXPECT_LE(d.firstIndex + d.indexCount, submitted[0].indices.size());
    EXPECT_EQ(submitted[0].vertices.size(), 16u);

    top->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    Step();
    EXPECT_EQ(engine::ui::RenderLink::LastSubmitted().size(), 1u);
}

TEST_F(CanvasDrawing, TintsAndColoursReachTheDrawnVertices) {
    GameObject* canvas = MakeOverlayCanvas();
    auto* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    image->SetColor({1, 1, 1, 1});
    image->SetTintColor({0.5f, 1, 1, 1});
    const auto lists = engine::ui::UiSystem::Get().BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].commands.size(), 1u);
    EXPECT_EQ(lists[0].commands[0].vertices[0].color, engine::Color32(128, 255, 255, 255));
    EXPECT_EQ(image->Mesh().Vertices()[0].color, engine::Color32(255, 255, 255, 255));
}

} // namespace
