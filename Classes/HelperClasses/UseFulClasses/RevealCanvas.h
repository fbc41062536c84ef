#pragma once

#include <cstdint>

#include "Classes/Vocabulary.h"
#include "engine/widgets/RenderTexture.h"

/// Painting by rubbing out: the canvas holds a capture of the kitten as she was, the finished picture lies beneath
/// it, and the brush erases the capture. Clearing the canvas shows the whole of the finished picture.
class RevealCanvas : public RenderTexture {
public:
    /// The brush is a square stamp of that scale, held at an offset from the finger.
    RevealCanvas(float stampScale, Point stampOffset);

    /// The next stroke starts here.
    void putBrushAt(Point finger) { brushPrevious = finger; }
    /// Erases from the finger back to where it last painted, as far as the stamp reaches into the canvas, so a
    /// stroke from however far costs no more than one across it. Moves of a unit or less add up until they are more.
    void strokeTo(Point finger);
    /// Where the last stroke left the stamp; parked before the first.
    const Node& stamp() const { return brushStamp; }
    /// How many times the stamp has been put down since the canvas was made.
    std::uint64_t stampsMade() const { return stamps; }

private:
    /// The places of the finger from which the stamp reaches into the canvas.
    Rect reach() const;
    /// Puts the stamp down a unit apart from one point towards the other, stopping short of it as a stroke does.
    void stampAlong(Point from, Point to);

    Sprite brushStamp;
    Point offset;
    Point brushPrevious;
    std::uint64_t stamps = 0;
};
