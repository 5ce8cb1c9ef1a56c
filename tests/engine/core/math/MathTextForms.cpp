// The fixed text forms of the math types, which logs and saved texts rely on: decimals per type, "." whatever
// the locale, and no "-0.00".

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

using namespace engine;

namespace {

// A locale that writes decimal commas, installed globally: text forms must not follow it.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class MathTextForms : public ::testing::Test {
protected:
    void SetUp() override { m_previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)); }
    void TearDown() override { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

} // namespace

TEST_F(MathTextForms, EachTypeHasItsForm) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {Vector2(1, 2).ToString(), "(1.00, 2.00)"},
        {Vector2(-0.004f, 1234.5f).ToString(), "(0.00, 1234.50)"},
        {Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)"},
        {Vector3(0.125f, -2.5f, 1e6f).ToString(), "(0.12, -2.50, 1000000.00)"},
        {Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)"},
        {Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)"},
        {Quaternion::AngleAxis(90, Vector3::Up()).ToString(), "(0.00000, 0.70711, 0.00000, 0.70711)"},
        {Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Color(0.5f, 0.25f, 2.0f, 0.0f).ToString(), "RGBA(0.500, 0.250, 2.000, 0.000)"},
        {Color32(255, 0, 7, 128).ToString(), "RGBA(255, 0, 7, 128)"},
        {Rect(0, 0, 1, 1).ToString(), "(x:0.00, y:0.00, width:1.00, height:1.00)"},
        {Rect(-1.5f, 2, 3.25f, 4).ToString(), "(x:-1.50, y:2.00, width:3.25, height:4.00)"},
        {Bounds(Vector3::Zero(), Vector3::One()).ToString(), "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)"},
        {Plane().ToString(), "(normal:(0.00, 1.00, 0.00), distance:0.00)"},
        {Ray().ToString(), "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)"},
        {Vector3(1, 2, 3).ToString(1), "(1.0, 2.0, 3.0)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(MathTextForms, NegativeZeroPrintsWithoutASign) {
    EXPECT_EQ(Vector3(-0.0f, -0.001f, -0.006f).ToString(), "(0.00, 0.00, -0.01)");
    EXPECT_EQ(Vector2(-0.005f, 0).ToString(), "(0.00, 0.00)"); // -0.005f is just above -0.005
    EXPECT_EQ(Quaternion(-0.0f, 0, 0, -1).ToString(), "(0.00000, 0.00000, 0.00000, -1.00000)");
}

TEST_F(MathTextForms, MatrixPrintsFourRows) {
    EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)).ToString(), "1.00000\t0.00000\t0.00000\t1.00000\n"
                                                                 "0.00000\t1.00000\t0.00000\t2.00000\n"
                                                                 "0.00000\t0.00000\t1.00000\t3.00000\n"
                                                                 "0.00000\t0.00000\t0.00000\t1.00000\n");
}
