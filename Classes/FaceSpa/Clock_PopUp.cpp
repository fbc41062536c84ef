/*
 * Plays a clock animation with a looping sound, then closes itself after 5.3 s, just past the 26
 * frames of 0.2 s, which take 5.2 s.
 */
#include "Classes/FaceSpa/Clock_PopUp.h"

#include "Classes/BackSpa/Phase_2_Ston_View.h"

Clock_PopUp::Clock_PopUp() {
    isClock_Popup = true;
    createSprite(*this, {.file = "PopUp_Bg.png", .at = kCentre, .scale = 1.2f});
    Sprite* clockPicture = createSprite(*this, "Common_Clock_1.png", kCentre);
    clockPicture->run(animate(allNumbered("Common_Clock_%d.png", 26), 0.2f));
    clockSoundId = audio().playEffect("Clock Timer.mp3", Playback::Loop);
    once(&Clock_PopUp::Close_PopUp, 5.3f);
}

void Clock_PopUp::Close_PopUp() {
    audio().stopEffect(clockSoundId);
    // Must come before removeFromParent, as it needs the parent; a parent of another type makes
    // the cast throw.
    if (Which_Level == kBackSpa) dynamic_cast<Phase_2_Ston_View&>(*parent()).Stopn_Done();
    isClock_Popup = false;
    removeFromParent();
}
