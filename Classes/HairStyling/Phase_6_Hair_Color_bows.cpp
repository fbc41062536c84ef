/*
 * Runs the choice of a hair bow. A tap on the bow tool closes the colour work and schedules the
 * panel to slide in; from then on a touch on a thumbnail puts that bow on the hair, or takes it
 * off if it is the one being worn. Selected_Bow carries the choice between touches, with 0 for no
 * bow.
 */
#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

void Phase_6_Hair_Color::tapBowTool() {
    tapTool();
    hairStep = Step::Colour;  // Nothing of that step is left to take, so no tool answers any more.
    demoClass::setMultiTouchOn(true);
    bowButton->run(pulse(0.2f, 0.9f));
    once(&Phase_6_Hair_Color::Come_Pannel, 0.4f);
    play("pick a nice hair band.mp3");
}

void Phase_6_Hair_Color::Come_Pannel() {
    bowPanel->run(moveTo(0.2f, rightEdge({851, 340})));
    for (std::size_t bow = 0; bow < bowThumbs.size(); ++bow)
        bowThumbs[bow]->run(moveTo(0.2f, rightEdge(bowThumbHome[bow])));
}

void Phase_6_Hair_Color::touchBows() {
    // Bows count from 1 because 0 is taken for none, so bow 3 is bowThumbs[2].
    for (int bow = 1; bow <= std::ssize(bowThumbs); ++bow) {
        Sprite& thumb = *bowThumbs[bow - 1];
        if (!touches(thumb) || thumb.busy() || background->busy()) continue;
        if (bow == Selected_Bow) {
            play("Hair clip put.mp3");
            wornBow->setVisible(false);
            Selected_Bow = 0;
        } else {
            // This wait shows nothing; it keeps the background busy for 1.5 s, and a busy
            // background blocks both this loop and touchBegan, so a second bow cannot be picked
            // meanwhile.
            background->run(wait(1.5f));
            Selected_Bow = bow;
            thumb.run(pulse(0.2f, 0.7f, 0.8f));
            Change_Bow();
        }
    }
}

void Phase_6_Hair_Color::Change_Bow() {
    Selected_ColorBottle = 0;
    wornBow->setPicture(numbered("p6_bow_Use_1%d.png", Selected_Bow));
    wornBow->setVisible(true);
    if (coinFlip()) Appriciation();
    Plist_Phase6->ResetParticle(kToolDone, {484, 653}, 0.1f);
    bowButton->setOpacity(222);
    // Changing bows brings control here again, so the flag keeps the closing effect from being
    // scheduled twice.
    if (!completionScheduled) once(&Phase_6_Hair_Color::PhaseComplate, 0.2f);
    completionScheduled = true;
    Happy();
    bottleButton->setOpacity(kLive);
}

void Phase_6_Hair_Color::PhaseComplate() {
    Plist_Phase6->ResetParticle(kActivityDone, kCentre, 0.1f);
    Stn_phase6->autoOpenSettingPanel();
    laugh();
}
