/*
 * Changes the mouth by timers: Happy goes back to normal after 3 seconds, and Sad comes 20 seconds
 * after startMissingTheChild unless noticeTheChild cancels it.
 */
#include "Classes/DressUp/PetScreen.h"

void PetScreen::Normal() { petLayer->mouth->setPicture("char_mouth.png"); }

void PetScreen::Happy() {
    petLayer->mouth->setPicture(coinFlip() ? "Dress_up_char_Happy.png" : "Dress_up_char_O.png");
    once(&PetScreen::Normal, 3);
}

void PetScreen::Sad() {
    sadShown = true;
    petLayer->mouth->setPicture("Dress_up_char_Sad.png");
}

void PetScreen::startMissingTheChild() { once(&PetScreen::Sad, 20); }

void PetScreen::noticeTheChild() {
    cancel(&PetScreen::Sad);
    // Without this test a touch would cut a happy mouth short.
    if (sadShown) once(&PetScreen::Normal, 0);
    sadShown = false;
}
