#include "Classes/HelperClasses/UseFulClasses/RevealCanvas.h"

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

RevealCanvas::RevealCanvas(float stampScale, Point stampOffset)
    : RenderTexture(kDesignSize), brushStamp("fire.png"), offset(stampOffset) {
    setPosition(kCentre);
    brushStamp.setBlend(Blend::Erase);
    brushStamp.setScale(stampScale);
    brushStamp.setPosition(kParked);
}

void RevealCanvas::strokeTo(Point finger) {
    const float length = distance(brushPrevious, finger);
    if (length <= 1) return;
    paint([&](Renderer& renderer) {
        for (int step = 0; step < static_cast<int>(length); ++step) {
            brushStamp.setPosition(mix(finger, brushPrevious, static_cast<float>(step) / length) + offset);
            brushStamp.render(renderer);
        }
    });
    brushPrevious = finger;
}
