// Both text components build one quad per code point of their content (markup, blanks and line breaks included),
// vertices top-left, top-right, bottom-right, bottom-left; they are distinct types; a rebuilt glyph atlas dirties
// every text on its font and raises its material notice.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"

namespace {

using namespace uitest;
using engine::ui::MeshText;
using engine::ui::Text;

class TextMesh : public UiTest {
protected:
    GameObject* Label(const std::string& name, Vector2 size) {
        if (!m_canvas) m_canvas = MakeOverlayCanvas();
        return MakeRect(m_canvas, name, {0, 0}, size);
    }
    GameObject* m_canvas = nullptr;
};

TEST_F(TextMesh, OneQuadPerCodePointWhateverTheMarkup) {
    struct Case {
        const char* content;
        bool rich;
        int quads;
    };
    const std::vector<Case> cases = {
        {"Hi", true, 2},
        {"a b\nc", true, 5},
        {"<color=red>X</color>9", true, 21},
        {"<b>ok</b>", false, 9},
        {"\xEC\x95\x88\xEB\x85\x95", true, 2},  // two Korean syllables, three bytes each
        {"", true, 0},
    };
    for (const Case& c : cases) {
        GameObject* g = Label("Label", {300, 100});
        auto* text = g->AddComponent<Text>();
        text->SetRichText(c.rich);
        text->SetContent(c.content);
        text->UpdateGeometry();
        EXPECT_EQ(text->Mesh().VertexCount(), 4 * c.quads) << c.content;
        EXPECT_EQ(text->Mesh().IndexCount(), 6 * c.quads) << c.content;
        engine::Destroy(g);
        Step();
    }
}

TEST_F(TextMesh, GlyphQuadsRunTopLeftTopRightBottomRightBottomLeft) {
    GameObject* g = Label("Label", {300, 100});
    auto* text = g->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetColor({0, 1, 0, 1});
    text->SetContent("W M");
    text->UpdateGeometry();
    const auto& v = text->Mesh().Vertices();
    ASSERT_EQ(v.size(), 12u);
    for (int q : {0, 2}) {
        const auto* quad = &v[static_cast<std::size_t>(q * 4)];
        EXPECT_FLOAT_EQ(quad[0].position.y, quad[1].position.y) << q;
        EXPECT_FLOAT_EQ(quad[2].position.y, quad[3].position.y) << q;
        EXPECT_GT(quad[0].position.y, quad[3].position.y) << q;
        EXPECT_FLOAT_EQ(quad[0].position.x, quad[3].position.x) << q;
        EXPECT_FLOAT_EQ(quad[1].position.x, quad[2].position.x) << q;
        EXPECT_LT(quad[0].position.x, quad[1].position.x) << q;
        EXPECT_EQ(quad[0].color, engine::Color32(0, 255, 0, 255)) << q;
    }
    // The blank in the middle is an empty quad; the second glyph lies right of the first.
    EXPECT_FLOAT_EQ(v[4].position.x, v[5].position.x);
    EXPECT_GT(v[8].position.x, v[1].position.x);
    // Upper-left alignment: the first line starts at the rectangle's left edge and below its top.
    EXPECT_GE(v[0].position.x, -151.0f);
    EXPECT_LE(v[0].position.y, 50.0f);
    // The triangles of a character read 0, 1, 2, 2, 3, 0 of its quad.
    EXPECT_EQ(std::vector<int>(text->Mesh().Indices().begin(), text->Mesh().Indices().begin() + 6),
              (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(TextMesh, MeshTextIsADistinctType) {
    GameObject* a = Label("Legacy", {100, 50});
    a->AddComponent<Text>()->SetContent("abc");
    GameObject* b = Label("Mesh", {100, 50});
    auto* mesh = b->AddComponent<MeshText>();
    mesh->SetContent("abcd");
    EXPECT_EQ(a->GetComponent<MeshText>(), nullptr);
    EXPECT_EQ(b->GetComponent<Text>(), nullptr);
    EXPECT_EQ(m_canvas->GetComponentInChildren<MeshText>(), mesh);
    mesh->UpdateGeometry();
    EXPECT_EQ(mesh->Mesh().VertexCount(), 16);
    // Without wrapping a long line stays one line, wider than the rectangle.
    mesh->SetWordWrap(false);
    mesh->SetContent("a long line of text-mesh text");
    EXPECT_GT(mesh->PreferredWidth(), 100.0f);
}

TEST_F(TextMesh, ARebuiltAtlasDirtiesTheTextsOfItsFont) {
    auto font = std::make_shared<engine::ui::Font>();
    ASSERT_TRUE(font->LoadDefaultFaces());
    GameObject* g = Label("Label", {300, 100});
    auto* text = g->AddComponent<Text>();
    text->SetFont(font.get());
    text->SetContent("abc");
    text->UpdateGeometry();
    ASSERT_FALSE(text->IsVerticesDirty());
    int notices = 0;
    const auto token = text->MaterialChanged().Add([&] { ++notices; });

    // Large glyphs overflow the first page: it grows, every earlier coordinate is stale.
    const std::uint32_t before = font->Atlas().Version();
    font->RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 120);
    ASSERT_NE(font->Atlas().Version(), before);
    EXPECT_TRUE(text->IsVerticesDirty());
    EXPECT_GE(notices, 1);

    // A text on another font is left alone.
    GameObject* other = Label("Other", {300, 100});
    auto* unaffected = other->AddComponent<Text>();
    unaffected->SetContent("abc");
    unaffected->UpdateGeometry();
    font->RequestCharacters("0123456789!?@#$%&*()[]{}", 200);
    EXPECT_FALSE(unaffected->IsVerticesDirty());
    text->MaterialChanged().Remove(token);
}

TEST_F(TextMesh, TextsWithoutAFontUseTheDefaultOne) {
    GameObject* g = Label("Label", {100, 50});
    auto* text = g->AddComponent<Text>();
    ASSERT_NE(text->Font(), nullptr);
    EXPECT_EQ(text->Font(), engine::ui::Font::Default());
    engine::ui::CharacterInfo info;
    text->Font()->RequestCharacters("*", 14);
    EXPECT_TRUE(text->Font()->GetCharacterInfo(U'*', info, 14));
    EXPECT_GT(info.advance, 0.0f);
}

TEST_F(TextMesh, FontsLoadFromTheirDescriptionFiles) {
    testsupport::TempDir root;
    root.Write("content/Fonts/Sans.json", R"({"regular": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})");
    root.Write("content/Fonts/NotAFont.json", R"({"shader": "UI/Default"})");
    root.Write("content/Fonts/Escape.json", R"({"regular": "../outside.ttf"})");
    const std::string saved = engine::Resources::ContentFolder();
    engine::Resources::SetRoot(root.Str());
    engine::Log::SetQuiet(true);
    auto* font = engine::Resources::Load<engine::ui::Font>("Fonts/Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsLoaded());
    EXPECT_EQ(font->Name(), "Sans");
    EXPECT_EQ(engine::Resources::Load<engine::ui::Font>("Fonts/NotAFont"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::ui::Font>("Fonts/Escape"), nullptr);
    engine::Log::SetQuiet(false);
    engine::Resources::SetRoot(saved.substr(0, saved.size() - std::string("/content").size()));
}

} // namespace
