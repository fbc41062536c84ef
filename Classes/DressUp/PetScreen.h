#pragma once

#include "Classes/DressUp/DressedPetLayer.h"
#include "Classes/HelperClasses/UseFulClasses/Screen.h"

/// A screen that shows the dressed kitten, and the moods of her mouth.
class PetScreen : public Screen {
protected:
    explicit PetScreen(DressedPetLayer::Pose pose) : petLayer(&add<DressedPetLayer>(9, pose)) {}

    void Normal();
    /// Back to normal after a while.
    void Happy();
    void Sad();
    /// She turns sad if nobody touches the screen for long enough from now.
    void startMissingTheChild();
    /// A touch begins: she stops waiting, and cheers up if she was sad.
    void noticeTheChild();

    void backKey() override { leaveForMap(); }

    DressedPetLayer* petLayer;

private:
    bool sadShown = false;
};
