/*
 * Builds the hairband chooser and runs it from opening to choice or dismissal. While isHairBand is
 * set, touches go to the panel and the back key closes it instead of leaving the screen. Item
 * numbers count from 1 and name both the picture in the panel and the one she wears. Choosing
 * starts the chain that ends the phase in PhaseComplate(), while closing merely puts the panel
 * away.
 */
#include "Classes/HairSpa/Phase_3.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"

namespace {

constexpr std::array<Point, 10> kItemPlaces{{{343, 510},
                                             {720, 214},
                                             {330, 362},
                                             {345, 208},
                                             {667, 430},
                                             {702, 330},
                                             {475, 386},
                                             {757, 495},
                                             {512, 194},
                                             {516, 531}}};

Action springTo(float scale, float delay) { return sequence(wait(delay), scaleTo(0.5f, scale, Ease::ElasticOut)); }

}  // namespace

void Phase_3::createHairbandPanel() {
    Layer& panel = *(hairbandPanel = &add<Layer>(350));
    // Built at scale 0, so it stays out of sight until openHairbandPanel() springs it to 1.
    panel.setScale(0);
    createSprite(panel, {.file = "PopUp_Bg.png", .at = kCentre, .scale = {1.5f, 1}});
    createSprite(panel, "3HairbandPanel.png", {550, 368});
    for (int number = 1; const Point place : kItemPlaces) {
        hairbandItems.push_back(createSprite(panel, numbered("Panel_Hairband%d.png", number++), place));
    }
    hairbandClose = createSprite(panel, "Close-Button.png", {850, 601});
}

void Phase_3::openHairbandPanel() {
    once(&Phase_3::Normal, 0);
    settingPanel->setScale(0);
    cancel(&Phase_3::Hint_Show);
    // Choosing has no hint of its own, so a later Hint_Show() points at nothing.
    stepNumber = Step::Choosing;
    Tap_Sound();
    stepVocalPlayed.say("pick amazing accessories.mp3");
    hintLayers[0]->HideHint();
    isHairBand = true;
    hairbandClose->run(pulse(0.1f, 0.9f));
    hairbandPanel->run(springTo(1, 0.2f));
}

void Phase_3::touchHairbandPanel() {
    if (touches(*hairbandClose)) {
        Tap_Sound();
        closeHairbandPanel();
    }
    for (int number = 1; number <= std::ssize(hairbandItems); ++number) {
        if (touches(*hairbandItems[number - 1])) return chooseHairband(number);
    }
}

void Phase_3::chooseHairband(int number) {
    settingPanel->setScale(1);
    play("Hair clip put.mp3");
    // The panel waits 0.5 s and shrinks for 0.5 s, so the lock of 1.1 s outlasts it.
    // PhaseComplate() follows after 2 s more, about 3 s from the choice.
    lockTouches(1.1f);
    isHairBand = false;
    hairbandItems[number - 1]->run(pulse(0.2f, 0.9f));
    hairbandPanel->run(sequence(springTo(0, 0.5f), wait(2), call(this, &Phase_3::PhaseComplate)));
    Selected_HairBand = number;
    hairband->setPicture(numbered("Char_Hairband%d.png", number));
    hairband->setVisible(true);
    sparkleLayer->ResetParticle(kToolDone, {481, 659}, 0.1f);
    once(&Phase_3::Appriciation, 1);
    once(&Phase_3::Happy, 1);
    logNote("Selected_HairBand===%d", number);
}

void Phase_3::closeHairbandPanel() {
    settingPanel->setScale(1);
    settingPanel->setVisible(true);
    // 0.2 s of waiting and 0.5 s of shrinking are over before this lock ends.
    lockTouches(0.8f);
    isHairBand = false;
    hairbandClose->run(pulse(0.1f, 0.9f));
    hairbandPanel->run(springTo(0, 0.2f));
}
