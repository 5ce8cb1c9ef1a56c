// The mesh-modifier hook: every enabled modifier on a graphic's object changes its mesh in component order on each
// rebuild, toggling one rebuilds the graphic, a text hands it one quad per character, and the shadow step appends
// an unchanged copy and turns the original vertices into the shadow beneath it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

namespace meshmodifiers {

using namespace uitest;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

/// Records what it saw and tags every vertex's uv1.x with its mark (so later modifiers see earlier ones).
class Marker : public engine::ui::MeshModifier {
public:
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    void ModifyMesh(VertexHelper& vh) override {
        const float before = vh.VertexCount() > 0 ? vh.GetVertex(0).uv1.x : -1.0f;
        Seen().push_back(label + " saw " + std::to_string(vh.VertexCount()) + " after " +
                         std::to_string(static_cast<int>(before)));
        for (int i = 0; i < vh.VertexCount(); ++i) {
            UIVertex v = vh.GetVertex(i);
            v.uv1.x = mark;
            vh.SetVertex(i, v);
        }
    }
    std::string label;
    float mark = 0.0f;
};

/// Exposes the shadow step.
class ShadowStep : public engine::ui::Shadow {
public:
    using Shadow::ApplyShadow;
};

SCOPESHOT_COMPONENT(Marker, engine::ui::MeshModifier) {}
SCOPESHOT_COMPONENT(ShadowStep, engine::ui::Shadow) {}

class MeshModifiers : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Marker::Seen().clear();
    }
};

TEST_F(MeshModifiers, ModifiersRunInComponentOrderWhileEnabled) {
    GameObject* canvas = MakeOverlayCanvas();
    engine::ui::Image* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    auto* first = image->GameObject()->AddComponent<Marker>();
    first->label = "first";
    first->mark = 1;
    auto* second = image->GameObject()->AddComponent<Marker>();
    second->label = "second";
    second->mark = 2;
    image->UpdateGeometry();
    EXPECT_EQ(Marker::Seen(), (std::vector<std::string>{"first saw 4 after 0", "second saw 4 after 1"}));

    // Disabling one rebuilds without it; nothing rebuilds when nothing changed.
    Marker::Seen().clear();
    image->UpdateGeometry();
    EXPECT_TRUE(Marker::Seen().empty());
    first->SetEnabled(false);
    EXPECT_TRUE(image->IsVerticesDirty());
    image->UpdateGeometry();
    EXPECT_EQ(Marker::Seen(), (std::vector<std::string>{"second saw 4 after 0"}));

    // Removing one rebuilds too (the rebuild of the next frame's render step).
    Marker::Seen().clear();
    engine::Destroy(second);
    Step();
    EXPECT_TRUE(image->IsVerticesDirty());
    Step();
    EXPECT_TRUE(Marker::Seen().empty());
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[0].uv1.x, 0.0f);
}

TEST_F(MeshModifiers, ATextHandsOneQuadPerCharacterToItsModifiers) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* g = MakeRect(canvas, "Label", {0, 0}, {300, 60});
    auto* text = g->AddComponent<engine::ui::Text>();
    text->SetContent("ab c\nd");
    // Glyphs already in the atlas: the layout cannot grow it and so cannot dirty the text a second time.
    text->Font()->RequestCharacters(text->Content(), text->FontSize());
    auto* marker = g->AddComponent<Marker>();
    marker->label = "m";
    Step();
    ASSERT_EQ(Marker::Seen().size(), 1u);
    EXPECT_EQ(Marker::Seen()[0], "m saw 24 after 0");
    std::vector<UIVertex> stream;
    text->Mesh().GetTriangleStream(stream);
    EXPECT_EQ(stream.size(), 36u);
}

TEST_F(MeshModifiers, ShadowLiesBeneathAnUnchangedCopy) {
    GameObject* canvas = MakeOverlayCanvas();
    engine::ui::Image* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    image->SetColor({1, 1, 1, 128.0f / 255.0f});
    auto* shadow = image->GameObject()->AddComponent<engine::ui::Shadow>();
    shadow->SetEffectDistance({3, -2});
    image->UpdateGeometry();
    std::vector<UIVertex> stream;
    image->Mesh().GetTriangleStream(stream);
    ASSERT_EQ(stream.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The first copy is the shadow: moved, black, alpha 0.5 x the vertex's own alpha (128 x 128 / 255 = 64).
        EXPECT_FLOAT_EQ(stream[i].position.x, stream[i + 6].position.x + 3.0f) << i;
        EXPECT_FLOAT_EQ(stream[i].position.y, stream[i + 6].position.y - 2.0f) << i;
        EXPECT_EQ(stream[i].color, engine::Color32(0, 0, 0, 64)) << i;
        EXPECT_EQ(stream[i + 6].color, engine::Color32(255, 255, 255, 128)) << i;
    }
    shadow->SetUseGraphicAlpha(false);
    image->UpdateGeometry();
    image->Mesh().GetTriangleStream(stream);
    EXPECT_EQ(stream[0].color.a, 128);
}

TEST_F(MeshModifiers, OutlineIsFourShadowsWithTheOriginalLast) {
    GameObject* canvas = MakeOverlayCanvas();
    engine::ui::Image* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    auto* outline = image->GameObject()->AddComponent<engine::ui::Outline>();
    outline->SetEffectDistance({2, 1});
    image->UpdateGeometry();
    std::vector<UIVertex> stream;
    image->Mesh().GetTriangleStream(stream);
    ASSERT_EQ(stream.size(), 30u);
    const float offsets[4][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    for (int block = 0; block < 4; ++block)
        for (int i = 0; i < 6; ++i) {
            const UIVertex& moved = stream[static_cast<std::size_t>(block * 6 + i)];
            const UIVertex& original = stream[static_cast<std::size_t>(24 + i)];
            EXPECT_FLOAT_EQ(moved.position.x - original.position.x, offsets[block][0]) << block;
            EXPECT_FLOAT_EQ(moved.position.y - original.position.y, offsets[block][1]) << block;
            EXPECT_EQ(moved.color.r, 0) << block;
        }
    EXPECT_EQ(stream[24].color, engine::Color32(255, 255, 255, 255));
}

TEST_F(MeshModifiers, TheShadowStepWorksOnABlockOfTheStream) {
    GameObject* canvas = MakeOverlayCanvas();
    engine::ui::Image* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    auto* step = image->GameObject()->AddComponent<ShadowStep>();
    step->SetEnabled(false);
    std::vector<UIVertex> stream(9);
    for (std::size_t i = 0; i < stream.size(); ++i) stream[i].position.x = static_cast<float>(i);
    // Only [3, 6) is shadowed: its copy goes to the end, the rest stays put.
    step->ApplyShadow(stream, engine::Color(1, 0, 0, 1), 3, 6, 10, 0);
    ASSERT_EQ(stream.size(), 12u);
    EXPECT_FLOAT_EQ(stream[2].position.x, 2.0f);
    EXPECT_FLOAT_EQ(stream[3].position.x, 13.0f);
    EXPECT_EQ(stream[3].color, engine::Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(stream[6].position.x, 6.0f);
    EXPECT_FLOAT_EQ(stream[9].position.x, 3.0f);
    EXPECT_FLOAT_EQ(stream[11].position.x, 5.0f);
    // Bounds past the end are clamped.
    step->ApplyShadow(stream, engine::Color(0, 0, 0, 1), 10, 99, 0, 0);
    EXPECT_EQ(stream.size(), 14u);
}

} // namespace meshmodifiers
