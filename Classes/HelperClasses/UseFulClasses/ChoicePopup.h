#pragma once

#include "Classes/HelperClasses/UseFulClasses/HintAnimation.h"
#include "Classes/HelperClasses/UseFulClasses/Screen.h"

/// A row of bottles that bounces open over an activity, and bounces shut again with a choice or without one.
class ChoicePopup : public TouchLayer {
public:
    /// Closes without a choice and without a sound: the activity's back key.
    void dismiss();

protected:
    struct Look {
        Picture panel;
        Point closeAt;
        const char* bottles;  ///< Their family of pictures, numbered from 1.
        std::vector<Point> bottlePlaces;
        Point hintAt;
        float hintDelay;
        float deafFor;  ///< The seconds before it takes a tap.
    };

    explicit ChoicePopup(const Look& look);

    /// What goes with a closing by touch: no further taps, and the sound of it.
    void beginClosing();
    /// The last step of either closing.
    void leave();

    /// A bottle has been tapped; the popup starts to close.
    virtual void choose(int bottle) = 0;
    /// It has closed after a choice.
    virtual void Remove_PopUp() = 0;
    /// It has closed without one.
    virtual void Close_PopUp() = 0;

private:
    void touchBegan() override;
    void touchEnded() override;
    void acceptTap();
    void shut(Sprite& tapped, void (ChoicePopup::*lastStep)());

    HintAnimation* hintLayer;
    Sprite* dimmer;  // While it is busy, taps are ignored.
    Sprite* closeButton;
    Sprites bottles;
};
