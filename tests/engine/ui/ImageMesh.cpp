// Image meshes: a simple quad in the documented vertex order, nine sliced quads cut by the sprite's border, and
// filled images covering exactly their fill amount of the rectangle, for every fill method.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace {

using namespace uitest;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::UIVertex;

/// Area covered by the mesh's triangles.
float MeshArea(const engine::ui::VertexHelper& mesh) {
    // Adds up the triangles one by one, so parts that overlap count twice and an empty mesh gives
    // 0. Z is ignored.
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges; its sign depends on the winding, hence the absolute
        // value. The first triangle of a 200 x 100 quad gives |0 * 100 - 200 * 100| / 2 = 10000,
        // half of the quad.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

/// True when `p` lies inside one of the mesh's triangles.
bool Covers(const engine::ui::VertexHelper& mesh, Vector2 p) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Positive when `p` lies to the left of the edge from `s` to `e`, negative to the right,
        // and 0 on its line.
        auto side = [&](Vector3 s, Vector3 e) { return (e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
        // A point outside sees both signs. Zeros count as neither, so edges and corners are
        // covered, and the test works for both windings.
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

class ImageMesh : public UiTest {
protected:
    Image* MakeTestImage(Vector2 size) {
        GameObject* canvas = MakeOverlayCanvas();
        return MakeImage(canvas, "Image", {0, 0}, size);
    }
    static engine::render::Sprite* MakeSprite(int w, int h, engine::Vector4 border) {
        // The texture is twice the sprite's size each way, so the sprite's texture coordinates end
        // at 0.5; code that took the whole texture would give 1. The border runs left, bottom,
        // right, top.
        auto* texture = engine::render::Texture2D::Create(w * 2, h * 2);
        return engine::render::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                              {0.5f, 0.5f}, 100.0f, border);
    }
};

TEST_F(ImageMesh, SimpleQuadRunsLowerLeftUpperLeftUpperRightLowerRight) {
    Image* image = MakeTestImage({200, 100});
    image->SetColor({1, 0, 0, 0.5f});
    image->UpdateGeometry();
    const auto& v = image->Mesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    const Vector2 expected[4] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].position.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].position.y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(v[i].uv0.x, uvs[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].uv0.y, uvs[i].y) << i;
        // 0.5 * 255 = 127.5 is rounded up to 128.
        EXPECT_EQ(v[i].color, engine::Color32(255, 0, 0, 128)) << i;
    }
    // Two triangles share the diagonal from lower left to upper right and wind the same way,
    // clockwise with y up.
    EXPECT_EQ(image->Mesh().Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    // A sprite's part of its texture gives the texture coordinates.
    image->SetSprite(MakeSprite(32, 16, {}));
    image->UpdateGeometry();
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[2].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[2].uv0.y, 0.5f);
}

TEST_F(ImageMesh, ColourIsStoredUnclampedAndClampedInTheMesh) {
    Image* image = MakeTestImage({10, 10});
    image->SetColor({2.0f, -1.0f, 0.5f, 1.5f});
    // The setter keeps 1.5 as written; only the conversion to bytes limits it, turning 2 into 255,
    // -1 into 0 and 0.5 into 128.
    EXPECT_FLOAT_EQ(image->Color().a, 1.5f);
    image->UpdateGeometry();
    EXPECT_EQ(image->Mesh().Vertices()[0].color, engine::Color32(255, 0, 128, 255));
}

TEST_F(ImageMesh, SlicedCutsNineQuadsByTheBorder) {
    Image* image = MakeTestImage({200, 100});
    // A 40 x 20 sprite with borders left 10, bottom 4, right 6, top 8.
    image->SetSprite(MakeSprite(40, 20, {10, 4, 6, 8}));
    image->SetImageType(ImageType::Sliced);
    image->UpdateGeometry();
    const auto& v = image->Mesh().Vertices();
    ASSERT_EQ(v.size(), 36u);
    // The borders keep their pixel size at the rectangle's ends: -100 + 10 = -90 and 100 - 6 = 94
    // across, -50 + 4 = -46 and 50 - 8 = 42 up.
    const float xs[4] = {-100, -90, 94, 100};
    const float ys[4] = {-50, -46, 42, 50};
    // Column by column from the left, each from the bottom.
    int q = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y, ++q) {
            EXPECT_FLOAT_EQ(v[q * 4].position.x, xs[x]) << "quad " << q;
            EXPECT_FLOAT_EQ(v[q * 4].position.y, ys[y]) << "quad " << q;
            EXPECT_FLOAT_EQ(v[q * 4 + 2].position.x, xs[x + 1]) << "quad " << q;
            EXPECT_FLOAT_EQ(v[q * 4 + 2].position.y, ys[y + 1]) << "quad " << q;
        }
    // The inner texture coordinates follow the border in sprite pixels (texture 80 x 40).
    EXPECT_FLOAT_EQ(v[4 * 4].uv0.x, 10.0f / 80.0f);
    EXPECT_FLOAT_EQ(v[4 * 4].uv0.y, 4.0f / 40.0f);

    image->SetFillCenter(false);
    image->UpdateGeometry();
    EXPECT_EQ(image->Mesh().VertexCount(), 32);

    // A rectangle narrower than the borders squeezes them in proportion.
    RectOf(image->GameObject())->SetSizeDelta({8, 100});
    image->UpdateGeometry();
    // The borders want 10 + 6 = 16 units but have 8, so both are halved: the left one ends at -4 +
    // 5 = 1. Vertex 12 starts the fourth quad, just after the three of the left column.
    EXPECT_FLOAT_EQ(image->Mesh().Vertices()[12].position.x, -4.0f + 8.0f * 10.0f / 16.0f);
}

TEST_F(ImageMesh, FilledImagesCoverTheirFillAmount) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;  // points of the 200 x 100 rectangle centred at 0
    };
    // The origin's meaning depends on the method: for Horizontal 0 is left and 1 right, for
    // Vertical bottom and top, for Radial360 0 to 2 are bottom, right and top. Radial180 turns
    // about the middle of a side and Radial90 about a corner.
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, true, 0.5f, {-50, 0}, {50, 0}},
        {FillMethod::Horizontal, 1, true, 0.25f, {90, 0}, {0, 0}},
        {FillMethod::Vertical, 0, true, 0.5f, {0, -25}, {0, 25}},
        {FillMethod::Vertical, 1, true, 0.75f, {0, -10}, {0, -40}},
        // Clockwise from the bottom: the first quarter turn covers the lower left.
        {FillMethod::Radial360, 0, true, 0.25f, {-50, -25}, {50, -25}},
        {FillMethod::Radial360, 0, false, 0.25f, {50, -25}, {-50, -25}},
        {FillMethod::Radial360, 2, true, 0.5f, {50, 0}, {-50, 0}},
        {FillMethod::Radial360, 1, true, 0.75f, {-50, 25}, {50, 25}},
        {FillMethod::Radial180, 0, true, 0.5f, {-50, 25}, {50, 25}},
        {FillMethod::Radial180, 1, false, 0.5f, {50, -25}, {50, 25}},
        {FillMethod::Radial90, 0, true, 0.5f, {-90, 40}, {90, -40}},
        {FillMethod::Radial90, 2, false, 0.5f, {-90, 40}, {90, -40}},
        {FillMethod::Radial360, 3, true, 1.0f, {99, -49}, {200, 0}},
    };
    Image* image = MakeTestImage({200, 100});
    image->SetImageType(ImageType::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        image->UpdateGeometry();
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        // A Radial90 fill of 0.5 has to cut along the diagonal to give 10000 here; a true 45
        // degree cut from the corner would cover only 100 * 100 / 2 = 5000.
        EXPECT_NEAR(MeshArea(image->Mesh()), 200.0f * 100.0f * c.amount, 0.5f) << what;
        // The area would also be right for a mesh on the wrong side; the two points settle origin
        // and direction.
        EXPECT_TRUE(Covers(image->Mesh(), c.inside)) << what;
        EXPECT_FALSE(Covers(image->Mesh(), c.outside)) << what;
    }
}

TEST_F(ImageMesh, FillAmountClampsAndZeroDrawsNothing) {
    Image* image = MakeTestImage({100, 100});
    image->SetImageType(ImageType::Filled);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-2.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    image->UpdateGeometry();
    EXPECT_EQ(image->Mesh().VertexCount(), 0);
}

TEST_F(ImageMesh, PreserveAspectShrinksAroundThePivot) {
    Image* image = MakeTestImage({200, 100});
    image->SetSprite(MakeSprite(50, 50, {}));
    image->SetPreserveAspect(true);
    // With pivot x 0 the rectangle runs from 0 to 200 in its own space, so the side on which the
    // spare width is dropped shows in the result.
    RectOf(image->GameObject())->SetPivot({0, 0.5f});
    image->UpdateGeometry();
    const auto& v = image->Mesh().Vertices();
    // Square sprite in a 200 x 100 rectangle: 100 x 100, kept at the left (pivot x 0).
    EXPECT_FLOAT_EQ(v[0].position.x, 0.0f);
    EXPECT_FLOAT_EQ(v[2].position.x, 100.0f);
    EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, 100.0f);
}

TEST_F(ImageMesh, RawImageDrawsItsUvRectOrItsColour) {
    GameObject* canvas = MakeOverlayCanvas();
    GameObject* g = MakeRect(canvas, "Raw", {0, 0}, {20, 10});
    auto* raw = g->AddComponent<engine::ui::RawImage>();
    raw->SetUvRect(engine::Rect(0.25f, 0.5f, 0.5f, 0.25f));
    raw->UpdateGeometry();
    const auto& v = raw->Mesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.25f);
    EXPECT_FLOAT_EQ(v[0].uv0.y, 0.5f);
    // The rectangle is x, y, width, height, so the far corner is 0.25 + 0.5 = 0.75 and 0.5 + 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 0.75f);
    EXPECT_FLOAT_EQ(v[2].uv0.y, 0.75f);
    EXPECT_EQ(raw->MainTexture(), nullptr);
}

TEST_F(ImageMesh, ARectangleResizeRebuildsTheMesh) {
    Image* image = MakeTestImage({10, 10});
    image->UpdateGeometry();
    EXPECT_FALSE(image->IsVerticesDirty());
    RectOf(image->GameObject())->SetSizeDelta({30, 10});
    EXPECT_TRUE(image->IsVerticesDirty());
    // Moving it does not: the mesh lives in the rectangle's own space.
    image->UpdateGeometry();
    // The rebuild just before clears the mark left by the resize; otherwise this check couldn't
    // tell that moving leaves it alone.
    RectOf(image->GameObject())->SetAnchoredPosition({50, 50});
    EXPECT_FALSE(image->IsVerticesDirty());
}

} // namespace
