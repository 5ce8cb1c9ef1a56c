// The gradients multiply vertex colours: across the whole element at an angle (optionally corrected for its shape)
// or by its corners, and inside every character quad.

#include <gtest/gtest.h>

#include "studio/meshfx/MeshEffectsFixture.h"
#include "studio/meshfx/UICornersGradient.h"
#include "studio/meshfx/UIGradient.h"
#include "studio/meshfx/UIGradientUtils.h"
#include "studio/meshfx/UITextCornersGradient.h"
#include "studio/meshfx/UITextGradient.h"

namespace meshfxtest {
namespace {

using namespace Ardentix::Standard;
using engine::Color;
using engine::Color32;

// Allows a difference of one step per channel, since an expected value such as 127.5 may come out
// as 127 or 128. Alpha is compared as well.
bool Near(const Color32& a, const Color32& b) {
    auto close = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

/// The colour of the vertex at the corner (sx, sy) of the element: -1 left/bottom, +1 right/top.
Color32 At(const std::vector<engine::ui::UIVertex>& vs, int sx, int sy) {
    // Tells corners apart by the sign of the position, so the element must be centred on the
    // origin. A coordinate of exactly 0 counts as left or bottom, and the first vertex that
    // matches is taken.
    for (const auto& v : vs)
        if ((v.position.x > 0) == (sx > 0) && (v.position.y > 0) == (sy > 0)) return v.color;
    // Records the failure and goes on, so the caller gets a default colour to compare and the test
    // does not stop here.
    ADD_FAILURE() << "no such corner";
    return {};
}

using Gradients = MeshEffects;

TEST_F(Gradients, TheWholeElementGradientLiesAtItsAngle) {
    struct Case {
        float angle;
        bool ignoreRatio;
        Color32 topLeft, topRight, bottomLeft, bottomRight;  // colour1 white, colour2 black on a white 200 x 100
    };
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // At angle 0 colour 1 lies on top, at 90 on the right and at 180 at the bottom. For the
    // corrected 45 degrees the share of white at the top left is 0.5 - 0.5 x 0.894 + 0.5 x 0.447 =
    // 0.276, and 0.276 x 255 is about 70. The top right comes to 1.17 and is plain white.
    const Case cases[] = {
        {0, true, white, white, black, black},
        {90, true, black, white, black, white},
        {180, true, black, black, white, white},
        // 45 degrees turned to (0.447, 0.894) by the 2:1 shape: t = 0.276 top-left, 0.724 bottom-right.
        {45, false, {70, 70, 70, 255}, white, black, {185, 185, 185, 255}},
        {45, true, {128, 128, 128, 255}, white, black, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // A new image for each row, because gradients multiply and a second one on the same image
        // would darken the first.
        engine::ui::Image* image = MakeImage({200, 100});
        auto* gradient = image->GameObject()->AddComponent<UIGradient>();
        gradient->m_color1 = Color::White();
        gradient->m_color2 = Color::Black();
        gradient->m_angle = c.angle;
        gradient->m_ignoreRatio = c.ignoreRatio;
        const auto vs = Vertices(image);
        EXPECT_TRUE(Near(At(vs, -1, 1), c.topLeft)) << At(vs, -1, 1).ToString();
        EXPECT_TRUE(Near(At(vs, 1, 1), c.topRight)) << At(vs, 1, 1).ToString();
        EXPECT_TRUE(Near(At(vs, -1, -1), c.bottomLeft)) << At(vs, -1, -1).ToString();
        EXPECT_TRUE(Near(At(vs, 1, -1), c.bottomRight)) << At(vs, 1, -1).ToString();
    }
}

TEST_F(Gradients, GradientsMultiplyTheVertexColourSoHalfAlphaStaysHalf) {
    engine::ui::Image* image = MakeImage({100, 100});
    // Written as a fraction of 255 so that the vertex alpha is exactly 128 and the checks can ask
    // for equality.
    image->SetColor({1, 1, 1, 128.0f / 255.0f});
    auto* gradient = image->GameObject()->AddComponent<UIGradient>();
    gradient->m_color1 = Color::Red();
    gradient->m_color2 = Color::Blue();
    auto vs = Vertices(image);
    // The gradient colours have full alpha, so the product keeps 128, and white times red is plain
    // red. A gradient that replaced the colour would give 255 here.
    EXPECT_EQ(At(vs, -1, 1), Color32(255, 0, 0, 128));
    EXPECT_EQ(At(vs, 1, -1), Color32(0, 0, 255, 128));

    // Switched off before the corner gradient is added. With both active the top right would be
    // red times green, which is black.
    gradient->SetEnabled(false);
    auto* corners = image->GameObject()->AddComponent<UICornersGradient>();
    corners->m_topLeftColor = Color::Red();
    corners->m_topRightColor = Color::Green();
    corners->m_bottomRightColor = Color::Blue();
    corners->m_bottomLeftColor = Color::Yellow();
    vs = Vertices(image);
    EXPECT_EQ(At(vs, -1, 1), Color32(255, 0, 0, 128));
    EXPECT_EQ(At(vs, 1, 1), Color32(0, 255, 0, 128));
    EXPECT_EQ(At(vs, 1, -1), Color32(0, 0, 255, 128));
    EXPECT_EQ(At(vs, -1, -1), Color32(255, 255, 0, 128));
}

TEST_F(Gradients, ACollapsedElementKeepsItsColours) {
    // One size has no width and the other no height, so there is no extent over which a position
    // could be turned into a share. Both effects must then leave the white untouched.
    for (const engine::Vector2 size : {engine::Vector2{0, 100}, engine::Vector2{100, 0}}) {
        engine::ui::Image* image = MakeImage(size);
        image->GameObject()->AddComponent<UIGradient>()->m_color1 = Color::Red();
        image->GameObject()->AddComponent<UICornersGradient>()->m_topLeftColor = Color::Blue();
        for (const auto& v : Vertices(image)) EXPECT_EQ(v.color, Color32(255, 255, 255, 255));
    }
}

TEST_F(Gradients, EveryCharacterCarriesTheWholePerCharacterGradient) {
    engine::ui::Text* text = MakeText("abc");
    auto* corners = text->GameObject()->AddComponent<UITextCornersGradient>();
    corners->m_topLeftColor = Color::Red();
    corners->m_topRightColor = Color::Green();
    corners->m_bottomRightColor = Color::Blue();
    corners->m_bottomLeftColor = Color::Yellow();
    auto vs = Vertices(text);
    // Three characters with four vertices each.
    ASSERT_EQ(vs.size(), 12u);
    // The vertices of a character run from the top left clockwise to the bottom left, so i % 4
    // selects the corner. The same four colours for each character show that the gradient starts
    // anew in each one and does not stretch over the word.
    const Color32 expected[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (std::size_t i = 0; i < vs.size(); ++i) EXPECT_EQ(vs[i].color, expected[i % 4]) << i;

    // The two effects would multiply, so the first must be off before the second is measured.
    corners->SetEnabled(false);
    auto* gradient = text->GameObject()->AddComponent<UITextGradient>();
    gradient->m_color1 = Color::Red();
    gradient->m_color2 = Color::Blue();
    vs = Vertices(text);
    // Vertices 0 and 1 of a character are its top edge and take colour 1; 2 and 3 are the bottom
    // edge.
    for (std::size_t i = 0; i < vs.size(); ++i)
        EXPECT_EQ(vs[i].color, i % 4 < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255)) << i;
    gradient->m_angle = 90;  // colour 1 on the right of every character
    vs = Vertices(text);
    // Vertices 1 and 2 are the right edge.
    for (std::size_t i = 0; i < vs.size(); ++i)
        EXPECT_EQ(vs[i].color, (i % 4 == 1 || i % 4 == 2) ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255)) << i;
}

TEST(GradientGeometry, TheMapCentresNormalisesAndTurnsAPoint) {
    const engine::Rect rect(10, 20, 200, 100);
    const Matrix2x3 straight = UIGradientUtils::LocalPositionMatrix(rect, {1, 0});
    // The far corner of the rectangle is (10 + 200, 20 + 100). Without a turn the map sends it to
    // (1, 1), so positions inside run from 0 to 1 on both axes.
    const engine::Vector2 corner = straight * engine::Vector2{210, 120};
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    const Matrix2x3 turned = UIGradientUtils::LocalPositionMatrix(rect, UIGradientUtils::RotationDir(90));
    // Centred and normalised, this point is (0.5, 0). The quarter turn makes it (0, 0.5), and
    // adding the half back gives (0.5, 1): y is the axis along which the colours change.
    const engine::Vector2 right = turned * engine::Vector2{210, 70};  // middle of the right edge
    EXPECT_NEAR(right.x, 0.5f, 1e-5f);
    EXPECT_NEAR(right.y, 1.0f, 1e-5f);
    // A rectangle without width has no aspect ratio, and the answer is the zero vector instead of
    // a division by zero.
    EXPECT_EQ(UIGradientUtils::CompensateAspectRatio(engine::Rect(0, 0, 0, 10), {1, 0}), engine::Vector2(0, 0));
    // Equal ends leave no range to divide by and give 0. The next line shows that values past the
    // end are not clamped: (5 - 2) / (4 - 2) = 1.5.
    EXPECT_FLOAT_EQ(UIGradientUtils::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(UIGradientUtils::InverseLerp(2, 4, 5), 1.5f);

    engine::ui::UIVertex a, b, c;
    a.color = {0, 0, 0, 0};
    b.color = {255, 255, 255, 255};
    b.position = {10, 0, 0};
    // Halfway between 0 and 255 is 127.5, which is cut to 127. The position is blended along with
    // the colour: a stays at the origin, so x becomes half of 10.
    UIGradientUtils::Lerp(a, b, 0.5f, c);
    EXPECT_EQ(c.color, Color32(127, 127, 127, 127)) << "channels truncate";
    EXPECT_FLOAT_EQ(c.position.x, 5.0f);
}

} // namespace
} // namespace meshfxtest
