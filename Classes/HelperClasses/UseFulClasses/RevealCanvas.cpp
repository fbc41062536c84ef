#include "Classes/HelperClasses/UseFulClasses/RevealCanvas.h"

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

namespace {

// A point of the finger's way in double precision: a finger far outside the window is a float as large as the type
// holds, and the arithmetic that brings its line back to the canvas must neither overflow nor lose the near end.
struct Spot {
    double x;
    double y;
};

// A straight stretch of the finger's way.
struct Stretch {
    Point from;
    Point to;
};

enum Side { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

int sidesBeyond(Spot spot, const Rect& box) {
    return (spot.x < box.left ? kLeft : 0) | (spot.x > box.right ? kRight : 0) | (spot.y < box.bottom ? kBelow : 0) |
           (spot.y > box.top ? kAbove : 0);
}

// Slides an end that lies beyond the box along its line onto the edge that it lies beyond. The place on that edge
// is measured from the other end, as a share of the way to this one, so that a far end does not swamp a near place.
Spot ontoEdge(Spot end, Spot other, int beyond, const Rect& box) {
    if ((beyond & (kLeft | kRight)) != 0) {
        const double x = (beyond & kLeft) != 0 ? box.left : box.right;
        return {x, other.y + (end.y - other.y) * (x - other.x) / (end.x - other.x)};
    }
    const double y = (beyond & kBelow) != 0 ? box.bottom : box.top;
    return {other.x + (end.x - other.x) * (y - other.y) / (end.y - other.y), y};
}

Point clampedInto(Spot spot, const Rect& box) {
    return {static_cast<float>(std::clamp(spot.x, double{box.left}, double{box.right})),
            static_cast<float>(std::clamp(spot.y, double{box.bottom}, double{box.top}))};
}

// The part of the line from one point to the other that lies in the box; none if the line misses it. A line that
// lies wholly in the box comes back exactly as it was.
std::optional<Stretch> clipped(const Stretch& stretch, const Rect& box) {
    Spot from{stretch.from.x, stretch.from.y};
    Spot to{stretch.to.x, stretch.to.y};
    // Each end lies beyond two edges at most, and each round puts one end on one of them: after four, both are in or
    // the line is seen to miss. Rounding may leave an end a hair outside, which the clamp takes back in.
    constexpr int kRounds = 4;
    for (int round = 0; round <= kRounds; ++round) {
        const int fromBeyond = sidesBeyond(from, box);
        const int toBeyond = sidesBeyond(to, box);
        if ((fromBeyond & toBeyond) != 0) return std::nullopt;
        if ((fromBeyond | toBeyond) == 0 || round == kRounds) break;
        if (fromBeyond != 0) {
            from = ontoEdge(from, to, fromBeyond, box);
        } else {
            to = ontoEdge(to, from, toBeyond, box);
        }
    }
    return Stretch{clampedInto(from, box), clampedInto(to, box)};
}

}  // namespace

RevealCanvas::RevealCanvas(float stampScale, Point stampOffset)
    : RenderTexture(kDesignSize), brushStamp("fire.png"), offset(stampOffset) {
    setPosition(kCentre);
    brushStamp.setBlend(Blend::Erase);
    brushStamp.setScale(stampScale);
    brushStamp.setPosition(kParked);
}

void RevealCanvas::strokeTo(Point finger) {
    if (distance(brushPrevious, finger) <= 1) return;
    if (const std::optional<Stretch> within = clipped(Stretch{finger, brushPrevious}, reach()))
        stampAlong(within->from, within->to);
    brushPrevious = finger;  // Even when far out, so that the next move goes on from there.
}

Rect RevealCanvas::reach() const {
    const Rect stamp = brushStamp.box();
    const Rect canvas = Rect::of(size()).grown(std::max(stamp.width(), stamp.height()) / 2);
    return {canvas.left - offset.x, canvas.bottom - offset.y, canvas.right - offset.x, canvas.top - offset.y};
}

void RevealCanvas::stampAlong(Point from, Point to) {
    const float length = distance(from, to);
    if (length < 1) return;
    const float steps = std::floor(length);
    paint([&](Renderer& renderer) {
        for (float step = 0; step < steps; ++step, ++stamps) {
            brushStamp.setPosition(mix(from, to, step / length) + offset);
            brushStamp.render(renderer);
        }
    });
}
