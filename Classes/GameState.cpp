/*
 * Resets state that the screens share: one function clears the outfit and its hues, the other the
 * popup flags, except isMultiLanguagePopupOpen, which it leaves alone.
 */
#include "Classes/GameState.h"

void resetOutfit() {
    Dress_bag = Dress_dress = Dress_earing = Dress_hair = Dress_neskless = Dress_shoes = Dress_wings = 0;
    Dress_eye_Lesh = Dress_eye_Brows = Dress_eye_Blush = Dress_eye_B_L = Dress_eye_shadow = 0;
    Dress_bag_color = Dress_dress_color = Dress_earing_color = Dress_hair_color = kFreshHue;
    Dress_neskless_color = Dress_shoes_color = Dress_wings_color = kFreshHue;
}

void forgetPopups() { isClock_Popup = isDrop_Popup = isColorBotttle_Popup = isHairBand = false; }
