#pragma once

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
    /// Erases from the finger back to where it last painted. Moves of a unit or less add up until they are more.
    void strokeTo(Point finger);
    /// Where the last stroke left the stamp; parked before the first.
    const Node& stamp() const { return brushStamp; }

private:
    Sprite brushStamp;
    Point offset;
    Point brushPrevious;
};
