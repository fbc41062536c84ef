/*
 * Offers the gels and reports the outcome to the back spa, which gets a different call for a
 * choice than for none. The shared flag isDrop_Popup is up from construction until either ending,
 * and the spa ignores touches meanwhile.
 */
#include "Classes/BackSpa/Phase_2_Drop_PopUp.h"

#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"

Phase_2_Drop_PopUp::Phase_2_Drop_PopUp()
    : ChoicePopup({.panel = {"p2_popUp_Panel.png", {568, 392}},
                   .closeAt = {877, 530},
                   .bottles = "p2_popUp_%d.png",
                   .bottlePlaces = {{389, 384}, {574, 384}, {764, 384}},
                   .hintAt = {454, 331},
                   .hintDelay = 1.2f,
                   .deafFor = 2}) {
    isDrop_Popup = true;
    run(sequence(wait(0.6f), QeltSoundAction("pop up open.mp3", 0.39f)));
    play("Choose your favourite one.mp3");
}

void Phase_2_Drop_PopUp::closeByBackKey() {
    beginClosing();
    dismiss();
}

void Phase_2_Drop_PopUp::Remove_PopUp() {
    leave();
    // While Which_Level is kBackSpa the parent must be the spa screen, since a failed cast to a
    // reference throws.
    if (Which_Level == kBackSpa) dynamic_cast<Phase_2_Ston_View&>(*parent()).Change_Drop_Color();
    isDrop_Popup = false;
}

void Phase_2_Drop_PopUp::Close_PopUp() {
    leave();
    isDrop_Popup = false;
    if (Which_Level == kBackSpa) dynamic_cast<Phase_2_Ston_View&>(*parent()).CloseMaskLayer();
}
