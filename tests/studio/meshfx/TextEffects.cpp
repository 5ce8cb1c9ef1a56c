// The text effects: an outline of eight offset copies with an optional glint, letter spacing that keeps each line's
// alignment, an underline quad, and a graphic kept rebuilding every frame.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "studio/meshfx/CustomOutline.h"
#include "studio/meshfx/LetterSpacing.h"
#include "studio/meshfx/MeshEffectsFixture.h"
#include "studio/meshfx/SetDirty.h"
#include "studio/meshfx/Underline.h"

namespace meshfxtest {
namespace {

using namespace Ardentix::Standard;
using engine::Color32;
using engine::ui::UIVertex;

using TextEffects = MeshEffects;

/// Counts the rebuilds of its graphic.
class RebuildCounter : public engine::ui::MeshModifier {
public:
    // One counter shared by all instances and not reset anywhere here, so a test must compare two
    // readings of it instead of relying on an absolute value.
    inline static int count = 0;
    void ModifyMesh(engine::ui::VertexHelper&) override { ++count; }
};


// A glyph is one quad, which makes 6 vertices in the triangle stream. The outline puts 8 copies of
// 6 in front of it, 48 vertices, and the glyph itself follows as the last 6, giving 54.
TEST_F(TextEffects, TheOutlineLaysEightOffsetCopiesBeneathTheGlyph) {
    engine::ui::Text* text = MakeText("A");
    // Taken before the outline is added, as the reference for all positions below. Stream returns
    // its own vector, so the later rebuild leaves this one unchanged.
    const auto plain = Stream(text);
    ASSERT_EQ(plain.size(), 6u);
    auto* outline = text->GameObject()->AddComponent<CustomOutline>();
    // A plain field write is enough here, because Stream marks the vertices dirty itself before it
    // rebuilds.
    outline->m_size = 2;
    outline->SetEffectColor({0, 0, 1, 0.5f});
    const auto outlined = Stream(text);
    ASSERT_EQ(outlined.size(), 54u);
    // In the order in which the copies lie in the stream, so a reordering fails too. With a size
    // of 2 the four diagonal copies move by 2 on both axes and the four straight ones by 3 on one
    // axis.
    const float offsets[8][2] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}, {0, 3}, {3, 0}, {-3, 0}, {0, -3}};
    for (int copy = 0; copy < 8; ++copy) {
        for (int k = 0; k < 6; ++k) {
            const UIVertex& v = outlined[static_cast<std::size_t>(copy * 6 + k)];
            SCOPED_TRACE(copy * 6 + k);
            EXPECT_FLOAT_EQ(v.position.x - plain[static_cast<std::size_t>(k)].position.x, offsets[copy][0]);
            EXPECT_FLOAT_EQ(v.position.y - plain[static_cast<std::size_t>(k)].position.y, offsets[copy][1]);
            // The text is white, so the copies take the effect colour; its alpha of 0.5 becomes
            // 127.5 of 255 and is rounded up to 128.
            EXPECT_EQ(v.color, Color32(0, 0, 255, 128));
        }
    }
    // The glyph comes after its copies and is therefore drawn over them, with its position and
    // colour unchanged.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(outlined[static_cast<std::size_t>(48 + k)].position, plain[static_cast<std::size_t>(k)].position);
        EXPECT_EQ(outlined[static_cast<std::size_t>(48 + k)].color, Color32(255, 255, 255, 255));
    }
}

// The lit corners are those at most the width away from the chosen vertex, counted around the 6
// stream positions of a glyph. Vertex 0 with width 1 lights 5, 0 and 1; vertex 4 with width 2
// lights 2 to 5 and wraps on to 0; vertex -1 with width 0 wraps to 5 alone.
TEST_F(TextEffects, TheGlintLightsTheCornersAroundItsVertexInEveryGlyph) {
    struct Case {
        int vertex, width;
        std::vector<int> lit;  // stream positions 0..5 within each glyph
    };
    for (const Case& c : {Case{0, 1, {0, 1, 5}}, Case{4, 2, {0, 2, 3, 4, 5}}, Case{-1, 0, {5}}}) {
        SCOPED_TRACE(c.vertex);
        // Each case builds a fresh label, so no outline or glint from the case before acts on it;
        // the labels share the fixture's one canvas.
        engine::ui::Text* text = MakeText("ab");
        auto* outline = text->GameObject()->AddComponent<CustomOutline>();
        outline->glintEffect = true;
        outline->glintVertex = c.vertex;
        outline->glintWidth = c.width;
        outline->glintColor = engine::Color::Red();
        const auto stream = Stream(text);
        // Two glyphs give 12 stream vertices; eight copies and the original make 9 x 12 = 108. The
        // copies fill the first 96, so the glyphs start at 96.
        ASSERT_EQ(stream.size(), 108u);
        for (int i = 0; i < 12; ++i) {  // the glyphs, last and on top
            // The remainder by 6 maps both glyphs onto the same corner positions: index 7 is
            // corner 1 of the second glyph.
            const bool lit = std::find(c.lit.begin(), c.lit.end(), i % 6) != c.lit.end();
            EXPECT_EQ(stream[static_cast<std::size_t>(96 + i)].color,
                      lit ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 255))
                << i;
        }
    }
}

// Each letter moves by 3 units times its place in the line, measured from the edge or centre that
// the alignment holds fixed. Five centred letters move by -6 to 6 around the third one, and three
// right-aligned letters by -6, -3 and 0, so the last stays put.
TEST_F(TextEffects, LetterSpacingKeepsEachLinesAlignment) {
    struct Case {
        std::string content;
        engine::ui::TextAnchor alignment;
        std::vector<float> shift;  // per glyph, the line break included
    };
    // The last case shows that a line break has a quad of its own in the stream, which does not
    // move, and that counting starts again at 0 on the next line.
    const Case cases[] = {
        {"abcde", engine::ui::TextAnchor::MiddleCenter, {-6, -3, 0, 3, 6}},
        {"abc", engine::ui::TextAnchor::UpperLeft, {0, 3, 6}},
        {"abc", engine::ui::TextAnchor::LowerRight, {-6, -3, 0}},
        {"ab\ncde", engine::ui::TextAnchor::UpperLeft, {0, 3, 0, 0, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        engine::ui::Text* text = MakeText(c.content, 30, c.alignment);
        const auto plain = Stream(text);
        // Also proves that the line break takes 6 vertices, which the index i / 6 in the loop
        // below depends on.
        ASSERT_EQ(plain.size(), c.shift.size() * 6);
        auto* spacing = text->GameObject()->AddComponent<LetterSpacing>();
        spacing->SetSpacing(10);  // 10 / 100 of size 30: 3 units per letter
        const auto spaced = Stream(text);
        for (std::size_t i = 0; i < spaced.size(); ++i)
            EXPECT_NEAR(spaced[i].position.x - plain[i].position.x, c.shift[i / 6], 1e-4f) << i;
    }
}

// Both halves call ModifyVertices directly on hand-made vertices and write the field instead of
// using the setter, so no layout or rebuild takes part.
TEST_F(TextEffects, LetterSpacingStopsAtTheFirstGlyphBeyondTheStreamAndNeedsAText) {
    engine::ui::Text* text = MakeText("abcd");
    auto* spacing = text->GameObject()->AddComponent<LetterSpacing>();
    spacing->m_spacing = 10;
    std::vector<UIVertex> stream(13);  // two whole glyphs and one vertex of a third
    spacing->ModifyVertices(stream);
    // The text has four letters, but the third would need vertices 12 to 17 and the stream ends at
    // 12. The first glyph has a shift of 0, the second of 3, and the lone vertex 12 must be left
    // as it is.
    for (std::size_t i = 0; i < stream.size(); ++i) EXPECT_FLOAT_EQ(stream[i].position.x, i < 6 ? 0.0f : i < 12 ? 3.0f : 0.0f);

    engine::ui::Image* image = MakeImage({10, 10});
    auto* lost = image->GameObject()->AddComponent<LetterSpacing>();
    // With no Text on the object there are no lines or font size to work from, and the vertices
    // stay as they were.
    lost->m_spacing = 50;
    std::vector<UIVertex> untouched(6);
    lost->ModifyVertices(untouched);
    for (const auto& v : untouched) EXPECT_FLOAT_EQ(v.position.x, 0.0f);
}

// Vertices reads the mesh as a vertex list with 4 per glyph, not the triangle stream with 6. Five
// letters give 20, and the underline adds one more quad at 20 to 23.
TEST_F(TextEffects, TheUnderlineLiesBelowTheCharactersAcrossTheWholeLine) {
    engine::ui::Text* text = MakeText("Hello", 40);
    const auto plain = Vertices(text);
    ASSERT_EQ(plain.size(), 20u);
    auto* underline = text->GameObject()->AddComponent<Underline>();
    underline->LineOffset = 4;
    underline->LineThickness = 3;
    underline->UnderlineColor = engine::Color::Red();
    const auto lined = Vertices(text);
    ASSERT_EQ(lined.size(), 24u);
    // Vertex 3 is a corner of the first glyph and vertex 18, which is 4 x 4 + 2, a corner of the
    // last. The line hangs from the mean of their heights.
    const float baseline = (plain[3].position.y + plain[18].position.y) / 2.0f;
    const float xs[4] = {plain[3].position.x, plain[18].position.x, plain[18].position.x, plain[3].position.x};
    // The upper edge lies at the offset of 4 below the baseline, and the lower one a further
    // thickness of 3 down, at 7. Corners run upper left, upper right, lower right, lower left.
    const float ys[4] = {baseline - 4, baseline - 4, baseline - 7, baseline - 7};
    for (int i = 0; i < 4; ++i) {
        const UIVertex& v = lined[static_cast<std::size_t>(20 + i)];
        EXPECT_FLOAT_EQ(v.position.x, xs[i]);
        EXPECT_FLOAT_EQ(v.position.y, ys[i]);
        EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
        EXPECT_GT(v.uv0.x + v.uv0.y, 0.0f) << "a spot of the star glyph, not the atlas corner";
    }
    // Checks on the reference points themselves: they run from left to right, and the span is that
    // of the letters, narrower than the 600 units of the label.
    EXPECT_LT(plain[18].position.x - plain[3].position.x, 600.0f);
    EXPECT_GT(plain[18].position.x, plain[3].position.x);
}

TEST_F(TextEffects, AnUnderlineNeedsAWholeCharacterQuadAndAText) {
    // An empty text has no character quad to measure from, so not even the underline's own quad
    // may appear.
    engine::ui::Text* empty = MakeText("");
    empty->GameObject()->AddComponent<Underline>();
    EXPECT_EQ(Vertices(empty).size(), 0u);

    engine::ui::Image* image = MakeImage({10, 10});
    // The component is gone after the Step, so this pointer must not be read from then on.
    auto* stray = image->GameObject()->AddComponent<Underline>();
    Step();
    EXPECT_EQ(image->GameObject()->GetComponent<Underline>(), nullptr) << "removes itself";
    (void)stray;
}

TEST_F(TextEffects, SetDirtyRebuildsItsGraphicEveryFrame) {
    engine::ui::Image* image = MakeImage({10, 10});
    image->GameObject()->AddComponent<RebuildCounter>();
    // Lets the rebuilds caused by creating the elements run out before the first reading.
    Step(2);
    const int settled = RebuildCounter::count;
    Step(3);
    EXPECT_EQ(RebuildCounter::count, settled) << "a clean graphic does not rebuild";
    image->GameObject()->AddComponent<SetDirty>();  // no graphic set: takes the one on its object
    // Two frames for the new component to start up, so that the count below sees only its steady
    // work of one rebuild per frame: 3 frames, 3 rebuilds.
    Step(2);
    const int before = RebuildCounter::count;
    Step(3);
    EXPECT_EQ(RebuildCounter::count, before + 3);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<SetDirty>();
    Step(2);  // no graphic: frames are skipped
}

} // namespace

// Stands outside the unnamed namespace but still inside meshfxtest, where RebuildCounter can be
// named without a qualifier.
SCOPESHOT_COMPONENT(RebuildCounter, engine::ui::MeshModifier) {}

} // namespace meshfxtest
