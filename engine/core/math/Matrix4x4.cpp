/*
 * Builds, combines, inverts and takes apart column-major 4x4 transforms. Indexed access goes
 * through one bounds check, which logs a bad index so that a read gives zero and a write is
 * dropped. The builders start from the identity or from the rotation matrix and overwrite only the
 * elements they own. Determinant and Inverse share one path: elements are widened to double,
 * reduced to 2x2 minors, and combined into a determinant that Inverse also divides by.
 */
#include "engine/core/math/Matrix4x4.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

namespace engine {

namespace {
bool CheckIndex(int i, const char* what) {
    if (i >= 0 && i < 4) return true;
    Log::Error(std::string("Matrix4x4: ") + what + " index " + std::to_string(i) + " is out of range");
    return false;
}
} // namespace

Vector4 Matrix4x4::GetColumn(int col) const {
    if (!CheckIndex(col, "column")) return Vector4::Zero();
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    if (!CheckIndex(row, "row")) return Vector4::Zero();
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    if (!CheckIndex(col, "column")) return;
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    if (!CheckIndex(row, "row")) return;
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

// Normalising first matters because the formula holds only for unit length. A quarter turn about Z
// has z = w = 0.7071, so zz and wz are both 1 and column 0 becomes (0, 1, 0, 0): +X lands on +Y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    const Quaternion q = rotation.Normalized();
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return Matrix4x4(Vector4(1.0f - (yy + zz), xy + wz, xz - wy, 0.0f),
                     Vector4(xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f),
                     Vector4(xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 r;
    r.m[12] = offset.x;
    r.m[13] = offset.y;
    r.m[14] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 r;
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the rotation's columns gives R * S without a full product, since S is diagonal. Each
    // pass handles one row, and a scale of (2, 1, 1) doubles column 0 alone.
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= scale.x;
        r.m[4 + i] *= scale.y;
        r.m[8 + i] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = Zero();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row `row` of this matrix dotted with column `col` of `o`; `k` steps across columns
            // here but down a column there, hence the different strides.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Float comparison, so 0 equals -0 and a matrix holding a NaN is unequal even to itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

// The bottom row is never read, so the result matches MultiplyPoint only when that row is (0, 0,
// 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
    return r;
}

namespace {

// The 2x2 minors of the two lower and two upper rows, shared by the determinant and the inverse.
struct Minors {
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
};

// The s values come from rows 0 and 1, the c values from rows 2 and 3. Equal numbers use the same
// column pair: 0 is columns 0-1, 1 is 0-2, 2 is 0-3, 3 is 1-2, 4 is 1-3 and 5 is 2-3.
Minors ComputeMinors(const double a[4][4]) {
    Minors n{};
    n.s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    n.s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    n.s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    n.s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    n.s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    n.s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    n.c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    n.c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    n.c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    n.c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    n.c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    n.c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    return n;
}

// Laplace expansion over the top two rows: each s is paired with the c of the two remaining
// columns, so the numbers add up to 5. For the identity only s0 * c5 = 1 is left.
double Det(const Minors& n) {
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

// Turns the flat column-major array into a[row][col], so the formulas below read in normal matrix
// notation.
void Load(const float* m, double a[4][4]) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) a[row][col] = m[col * 4 + row];
}

} // namespace

float Matrix4x4::Determinant() const {
    double a[4][4];
    Load(m, a);
    return static_cast<float>(Det(ComputeMinors(a)));
}

Matrix4x4 Matrix4x4::Inverse() const {
    double a[4][4];
    Load(m, a);
    const Minors n = ComputeMinors(a);
    const double det = Det(n);
    // Finite float elements cannot overflow a double determinant, so a non-finite one means that
    // an element was infinite or NaN. The test must come before the division by `det`.
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    const double k = 1.0 / det;
    double b[4][4];
    // The adjugate times 1 / det. Columns 0 and 1 of the result use the lower-row minors c,
    // columns 2 and 3 the upper-row minors s.
    b[0][0] = (a[1][1] * n.c5 - a[1][2] * n.c4 + a[1][3] * n.c3) * k;
    b[0][1] = (-a[0][1] * n.c5 + a[0][2] * n.c4 - a[0][3] * n.c3) * k;
    b[0][2] = (a[3][1] * n.s5 - a[3][2] * n.s4 + a[3][3] * n.s3) * k;
    b[0][3] = (-a[2][1] * n.s5 + a[2][2] * n.s4 - a[2][3] * n.s3) * k;
    b[1][0] = (-a[1][0] * n.c5 + a[1][2] * n.c2 - a[1][3] * n.c1) * k;
    b[1][1] = (a[0][0] * n.c5 - a[0][2] * n.c2 + a[0][3] * n.c1) * k;
    b[1][2] = (-a[3][0] * n.s5 + a[3][2] * n.s2 - a[3][3] * n.s1) * k;
    b[1][3] = (a[2][0] * n.s5 - a[2][2] * n.s2 + a[2][3] * n.s1) * k;
    b[2][0] = (a[1][0] * n.c4 - a[1][1] * n.c2 + a[1][3] * n.c0) * k;
    b[2][1] = (-a[0][0] * n.c4 + a[0][1] * n.c2 - a[0][3] * n.c0) * k;
    b[2][2] = (a[3][0] * n.s4 - a[3][1] * n.s2 + a[3][3] * n.s0) * k;
    b[2][3] = (-a[2][0] * n.s4 + a[2][1] * n.s2 - a[2][3] * n.s0) * k;
    b[3][0] = (-a[1][0] * n.c3 + a[1][1] * n.c1 - a[1][2] * n.c0) * k;
    b[3][1] = (a[0][0] * n.c3 - a[0][1] * n.c1 + a[0][2] * n.c0) * k;
    b[3][2] = (-a[3][0] * n.s3 + a[3][1] * n.s1 - a[3][2] * n.s0) * k;
    b[3][3] = (a[2][0] * n.s3 - a[2][1] * n.s1 + a[2][2] * n.s0) * k;
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[col * 4 + row] = static_cast<float>(b[row][col]);
    return r;
}

// Column 0 is not read: LookRotation rebuilds the right axis from up and forward, so a mirrored X
// axis does not show in the result.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(Vector3(m[8], m[9], m[10]), Vector3(m[4], m[5], m[6]));
}

Vector3 Matrix4x4::LossyScale() const {
    return {Vector3(m[0], m[1], m[2]).Magnitude(), Vector3(m[4], m[5], m[6]).Magnitude(),
            Vector3(m[8], m[9], m[10]).Magnitude()};
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (col > 0) out += '\t';
            out += TextForm::Fixed(m[col * 4 + row], 5);
        }
        out += '\n';
    }
    return out;
}

} // namespace engine
