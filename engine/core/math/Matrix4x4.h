#pragma once
/// A 4x4 transform matrix of 32-bit floats, stored column-major (element (row, col) at m[col * 4 + row], as
/// OpenGL reads it). Points are columns: M * (x, y, z, 1). A default-constructed matrix is the identity.
/// Projection matrices belong to the renderer.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

#include <string>

namespace engine {

struct Matrix4x4 {
    float m[16];

    /// The identity.
    constexpr Matrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    /// The matrix with these four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    /// The identity matrix and the all-zero matrix.
    static constexpr Matrix4x4 Identity() { return Matrix4x4(); }
    static constexpr Matrix4x4 Zero() { return Matrix4x4(Vector4(), Vector4(), Vector4(), Vector4()); }

    /// Element (row, col), both 0..3; another index logs an error and reads 0 / writes nowhere.
    float& operator()(int row, int col) {
        return IsIndex(row, col) ? m[col * 4 + row] : detail::BadComponentIndex("Matrix4x4", row * 4 + col);
    }
    /// Element (row, col), both 0..3; another index logs an error and reads 0.
    float operator()(int row, int col) const {
        return IsIndex(row, col) ? m[col * 4 + row] : detail::BadComponentIndex("Matrix4x4", row * 4 + col);
    }

    /// Column 0..3; another index logs an error and gives zero.
    Vector4 GetColumn(int col) const;
    /// Row 0..3; another index logs an error and gives zero.
    Vector4 GetRow(int row) const;
    /// Sets column 0..3; another index logs an error and changes nothing.
    void SetColumn(int col, const Vector4& v);
    /// Sets row 0..3; another index logs an error and changes nothing.
    void SetRow(int row, const Vector4& v);

    /// Translation, then rotation, then scale applied to a point in that order read right to left: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// Single-part transforms: a translation, a rotation, a scale along the axes.
    static Matrix4x4 Translate(const Vector3& offset);
    /// The rotation matrix of `rotation` (normalised first; a zero quaternion gives the identity).
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    /// This * other: `other` applies first.
    Matrix4x4 operator*(const Matrix4x4& other) const;
    /// The column vector `v` transformed (all four rows).
    Vector4 operator*(const Vector4& v) const;
    /// Exact element-wise comparison.
    bool operator==(const Matrix4x4& other) const;
    bool operator!=(const Matrix4x4& other) const { return !(*this == other); }

    /// The point transformed with the projective divide by w; a w of exactly 0 skips the divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// The point transformed by the upper 3x4 part (affine transforms; no divide).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    /// The direction transformed by the upper 3x3 part (no translation).
    Vector3 MultiplyVector(const Vector3& v) const;

    /// The inverse; the zero matrix when this one is singular (determinant 0 or not finite).
    Matrix4x4 Inverse() const;
    /// Rows and columns swapped; the inverse of a pure rotation.
    Matrix4x4 Transpose() const;
    /// The determinant (computed in double precision); negative for a mirroring transform.
    float Determinant() const;
    bool IsIdentity() const { return *this == Identity(); }

    /// The translation part (column 3).
    Vector3 Position() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a TRS matrix, from its forward and up columns (scale ignored).
    Quaternion Rotation() const;
    /// The lengths of the three axis columns (signs of a mirroring scale are lost).
    Vector3 LossyScale() const;

    /// Four rows of five-decimal elements separated by tabs, each row ending in "\n".
    std::string ToString() const;

private:
    static constexpr bool IsIndex(int row, int col) { return row >= 0 && row < 4 && col >= 0 && col < 4; }
};

} // namespace engine
