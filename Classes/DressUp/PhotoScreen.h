#pragma once

#include "Classes/DressUp/PetScreen.h"

/// What the backdrop and the award ceremony have in common: the dressed kitten before the cameras, with no end.
class PhotoScreen : public PetScreen {
protected:
    PhotoScreen(Activity activity, DressedPetLayer::Pose pose);

    /// Adds the flash, in front of what has been added so far.
    void createFlash();
    void flashAt(Point at);
    void TouchActiveDelay(float seconds) { pauseInput(seconds); }

private:
    Sprite* flashSprite = nullptr;
};
