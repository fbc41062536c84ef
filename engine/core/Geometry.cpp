/*
 * Builds, applies and reverses the transforms that carry points between spaces; placing takes its
 * axes from heading.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {

Point heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Headings count anticlockwise, so the clockwise angle is negated: 90 degrees gives right (0, -1)
// and up (1, 0) before scaling.
Transform Transform::placing(Point at, float degrees, Scale scale) {
    const Point right = degrees == 0 ? Point{1, 0} : heading(-degrees);
    return {right * scale.x, Point{-right.y, right.x} * scale.y, at};
}

Rect Transform::apply(const Rect& box) const {
    // Once turned, a different corner may be outermost on each side, so all four are compared.
    const Point a = apply(Point{box.left, box.bottom});
    const Point b = apply(Point{box.right, box.bottom});
    const Point c = apply(Point{box.left, box.top});
    const Point d = apply(Point{box.right, box.top});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

std::optional<Point> Transform::undo(Point point) const {
    // The determinant of the two axes: 0 when they are parallel or one has no length, and then no
    // single point can be recovered.
    const float area = across.x * up.y - across.y * up.x;
    if (area == 0) return std::nullopt;
    const Point offset = point - origin;
    if (upright()) return Point{offset.x / across.x, offset.y / up.y};  // Exact along an unscaled axis.
    return Point{(offset.x * up.y - offset.y * up.x) / area, (offset.y * across.x - offset.x * across.y) / area};
}

}  // namespace engine
