/*
 * Turns each touch into the layer's own space before calling the matching hook, and gives screens
 * their background and input pauses.
 */
#include "Classes/HelperClasses/UseFulClasses/Screen.h"

#include "Classes/Menus/Navigation.h"

TouchReply TouchLayer::onTouchBegan(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    touchBegan();
    return TouchReply::Claimed;
}

void TouchLayer::onTouchMoved(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    touchMoved();
}

void TouchLayer::onTouchEnded(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    touchEnded();
}

void TouchLayer::onTouchCancelled(const Touch& touch) {
    touchPoint = toLocal(touch.location);
    touchCancelled();
}

void TouchLayer::onKeyReleased(int key) {
    if (hearsBackKey && key == kBackKey) backKey();
}

Sprite* Screen::createBackground(const std::string& picture) {
    Sprite* background = createSprite(*this, picture, kCentre);
    if (isIphone5) {
        setScaleX(0.8f);
        // Makes up for the squeeze that the layer passes on: 0.8 times 1.3 is 1.04 of the
        // picture's width.
        background->setScaleX(1.3f);
    }
    return background;
}

void Screen::pauseInput(float seconds) {
    TouchOff();
    // Without this, an earlier pause would end the new one: 3 seconds asked for 1 second into a
    // pause of 2 must last until 4.
    cancel(&Screen::TouchOn);
    once(&Screen::TouchOn, seconds);
}

void Screen::leaveForMap() {
    TouchOff();
    openMap();
}
