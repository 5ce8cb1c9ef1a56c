// 4x4 matrices: column-major storage, TRS composition, products applying right to left, inverses (and the zero
// matrix for singular ones), the projective divide, and recovering position, rotation and scale.

#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/core/Log.h"
#include "engine/core/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i] << "\n"
                                                 << a.ToString() << "vs\n"
                                                 << b.ToString();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(MatrixTransforms, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 6, 7));
    // OpenGL reads the translation from elements 12..14.
    EXPECT_EQ(t.m[12], 5.0f);
    EXPECT_EQ(t.m[13], 6.0f);
    EXPECT_EQ(t.m[14], 7.0f);
    EXPECT_EQ(t(0, 3), 5.0f);
    EXPECT_EQ(t(2, 3), 7.0f);
    EXPECT_TRUE(t.GetColumn(3) == Vector4(5, 6, 7, 1));
    EXPECT_TRUE(t.GetRow(0) == Vector4(1, 0, 0, 5));
    Matrix4x4 m;
    m(1, 2) = 9.0f;
    EXPECT_EQ(m.m[2 * 4 + 1], 9.0f);
    m.SetColumn(0, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m(3, 0), 4.0f);
    m.SetRow(3, Vector4(0, 0, 0, 1));
    EXPECT_EQ(m(3, 0), 0.0f);
    EXPECT_TRUE(Matrix4x4().IsIdentity());
    EXPECT_TRUE(Matrix4x4::Identity() == Matrix4x4());
    EXPECT_FALSE(Matrix4x4::Zero() == Matrix4x4());
}

TEST(MatrixTransforms, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(20, 70, -30);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 points[] = {Vector3::Zero(), Vector3(1, 0, 0), Vector3(-2, 5, 0.5f)};
    for (const Vector3& p : points) {
        const Vector3 expected = rotation * Vector3::Scale(scale, p) + position;
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-5f)) << p.ToString();
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-5f)) << p.ToString();
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f)) << p.ToString();
    }
    const Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
    EXPECT_TRUE(NearMatrix(m, composed));
    // Rotate normalises: a long quaternion is the same rotation.
    const Quaternion longRotation(rotation.x * 3, rotation.y * 3, rotation.z * 3, rotation.w * 3);
    EXPECT_TRUE(NearMatrix(Matrix4x4::Rotate(longRotation), Matrix4x4::Rotate(rotation)));
    EXPECT_TRUE(NearMatrix(Matrix4x4::Rotate(Quaternion(0, 0, 0, 0)), Matrix4x4::Identity(), 0.0f));
}

TEST(MatrixTransforms, ProductsApplyTheRightOperandFirst) {
    const Matrix4x4 move = Matrix4x4::Translate(Vector3(10, 0, 0));
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Turn first: +Z becomes +X, then moves.
    EXPECT_TRUE(Near((move * turn).MultiplyPoint(Vector3::Forward()), Vector3(11, 0, 0)));
    // Move first, then the offset turns too.
    EXPECT_TRUE(Near((turn * move).MultiplyPoint(Vector3::Forward()), Vector3(1, 0, -10)));
    const Vector4 v(1, 2, 3, 1);
    EXPECT_TRUE(((move * turn) * v) == (move * (turn * v)));
}

TEST(MatrixTransforms, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(-4, 2, 9), Quaternion::Euler(33, -120, 15), Vector3(2, 3, 0.25f));
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f));
    EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity(), 1e-5f));
    const Vector3 p(3, -1, 7);
    EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
    // A general (projective) matrix inverts too.
    Matrix4x4 general = m;
    general.SetRow(3, Vector4(0.1f, 0.2f, 0.3f, 1.5f));
    EXPECT_TRUE(NearMatrix(general * general.Inverse(), Matrix4x4::Identity(), 1e-5f));
    // A flattening scale has no inverse.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse() == Matrix4x4::Zero());
    EXPECT_TRUE(Matrix4x4::Zero().Inverse() == Matrix4x4::Zero());
}

TEST(MatrixTransforms, DeterminantAndTranspose) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).Determinant(), 24.0f);
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)).Determinant(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(-1, 1, 1)).Determinant(), -1.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Translate(Vector3(5, 5, 5)).Determinant(), 1.0f);
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 6, 7)).Transpose();
    EXPECT_TRUE(t.GetRow(3) == Vector4(5, 6, 7, 1));
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(40, 50, 60));
    EXPECT_TRUE(NearMatrix(r.Transpose(), r.Inverse(), 1e-5f)); // rotations are orthogonal
}

TEST(MatrixTransforms, MultiplyPointDividesByW) {
    Matrix4x4 m;
    m.SetRow(3, Vector4(0, 0, 1, 0)); // w = z, a bare perspective divide
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(4, 2, 2)), Vector3(2, 1, 1)));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3(4, 2, 2)), Vector3(4, 2, 2))); // no divide
    // w = 0 leaves the point undivided rather than infinite.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(4, 2, 0)), Vector3(4, 2, 0)));
}

TEST(MatrixTransforms, PositionRotationAndScaleComeBackOut) {
    const Vector3 position(7, -3, 2);
    const Quaternion rotation = Quaternion::Euler(-25, 200, 75);
    const Vector3 scale(0.5f, 4, 1.5f);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    EXPECT_TRUE(Near(m.Position(), position, 0.0f));
    EXPECT_TRUE(SameRotation(m.Rotation(), rotation, 1e-3f));
    EXPECT_TRUE(Near(m.LossyScale(), scale, 1e-5f));
}

TEST(MatrixTransforms, BadIndicesAreRefusedAndLogged) {
    engine::Log::Capture log;
    Matrix4x4 m;
    EXPECT_TRUE(m.GetColumn(4) == Vector4::Zero());
    EXPECT_TRUE(m.GetRow(-1) == Vector4::Zero());
    m.SetColumn(9, Vector4(1, 1, 1, 1));
    m(4, 0) = 3.0f;
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(log.Lines().size(), 4u);
}
