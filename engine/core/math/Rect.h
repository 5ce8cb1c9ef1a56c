#pragma once
/// An axis-aligned 2-D rectangle given by its corner (x, y) and its size; x grows right, y grows up unless the
/// user of the rectangle says otherwise. Sizes are expected to be non-negative: a negative size contains nothing.

#include "engine/core/math/Vector2.h"

#include <string>

namespace engine {

struct Rect {
    float x, y, width, height;

    /// The empty rectangle at the origin, or the given corner and size.
    constexpr Rect() : x(0.0f), y(0.0f), width(0.0f), height(0.0f) {}
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The rectangle spanning [xMin, xMax] x [yMin, yMax].
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect Zero() { return {}; }

    /// Edges, size, corner and centre; XMax = x + width, YMax = y + height.
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr float Width() const { return width; }
    constexpr float Height() const { return height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    /// Moves the left edge, keeping the right edge where it is.
    constexpr void SetXMin(float v) {
        const float right = XMax();
        x = v;
        width = right - v;
    }
    /// Moves the bottom edge, keeping the top edge where it is.
    constexpr void SetYMin(float v) {
        const float top = YMax();
        y = v;
        height = top - v;
    }
    /// Moves the right edge, keeping the left edge.
    constexpr void SetXMax(float v) { width = v - x; }
    /// Moves the top edge, keeping the bottom edge.
    constexpr void SetYMax(float v) { height = v - y; }
    /// Field setters: the corner stays where it is.
    constexpr void SetWidth(float v) { width = v; }
    constexpr void SetHeight(float v) { height = v; }
    constexpr void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    /// Moves the rectangle so that its centre is `c`, keeping its size.
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    /// Moves the lower-left / upper-right corner, keeping the opposite one.
    constexpr void SetMin(const Vector2& v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    constexpr void SetMax(const Vector2& v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }

    /// True when `point` lies inside or on an edge.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x <= XMax() && point.y >= YMin() && point.y <= YMax();
    }
    /// True when the insides share area; rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    /// The point at normalised coordinates (0..1 each, not clamped) inside this rectangle.
    constexpr Vector2 NormalizedToPoint(const Vector2& n) const { return {x + width * n.x, y + height * n.y}; }
    /// The normalised coordinates (clamped to 0..1) of `point`; 0 along a zero-sized side.
    constexpr Vector2 PointToNormalized(const Vector2& point) const {
        return {Math::InverseLerp(XMin(), XMax(), point.x), Math::InverseLerp(YMin(), YMax(), point.y)};
    }

    /// Exact comparison of the four fields.
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    /// "(x:0.00, y:0.00, width:1.00, height:1.00)": two decimals, "." separator, whatever the locale.
    std::string ToString() const;
};

} // namespace engine
