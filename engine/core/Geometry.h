#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

/// A place or an offset. y points up.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The value a share t of the way from one to the other; exactly `to` when t is 1.
template <class Value>
constexpr Value mix(Value from, Value to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A factor across and one up; a single number stands for both.
struct Scale {
    float x;
    float y;

    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    bool operator==(const Scale&) const = default;
};

/// An upright box. Its edges belong to it.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return right <= left || top <= bottom; }
    constexpr float area() const { return empty() ? 0 : width() * height(); }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    constexpr bool contains(const Rect& o) const {
        return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
    }
    constexpr bool meets(const Rect& o) const {
        return o.left <= right && o.right >= left && o.bottom <= top && o.top >= bottom;
    }
    /// What the two have in common.
    constexpr Rect overlap(const Rect& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
    }
    /// The smallest box around both.
    constexpr Rect joined(const Rect& o) const {
        if (empty() || o.empty()) return empty() ? o : *this;
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }
    constexpr Rect grown(float margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
};

/// Takes points from one space into another: where the two axes and the origin end up.
struct Transform {
    Point across{1, 0};
    Point up{0, 1};
    Point origin;

    /// Scales, then turns clockwise by degrees, then moves to a place.
    static Transform placing(Point at, float degrees = 0, Scale scale = 1);

    constexpr Point turn(Point offset) const { return across * offset.x + up * offset.y; }
    constexpr Point apply(Point point) const { return turn(point) + origin; }
    /// The upright box around a transformed one.
    Rect apply(const Rect& box) const;
    /// The point that would end up here; none if the transform flattens its space.
    std::optional<Point> undo(Point point) const;
    constexpr bool upright() const { return across.y == 0 && up.x == 0; }

    bool operator==(const Transform&) const = default;
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.across), outer.turn(inner.up), outer.apply(inner.origin)};
    }
};

/// A unit step in a direction, counted anticlockwise from the right.
Point heading(float degrees);

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr int kOpaque = 255;

}  // namespace engine
