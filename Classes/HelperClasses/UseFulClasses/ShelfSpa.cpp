/*
 * Builds the tool shelves and carries a tool through its step. takeUp swaps the button for its
 * dragged picture, rubOver and wipe test toolProbe against what lies under it, and finishStep
 * fills the bar and flies the tool home. Opacity passes the turn: touchesLive answers only to
 * kLive, so finishStep dims one button and lights the next. The steps share one bar and
 * dummy_count, which finishStep zeroes.
 */
#include "Classes/HelperClasses/UseFulClasses/ShelfSpa.h"

void ShelfSpa::createShelves(Point lowShelf) {
    constexpr const char* kShelf = "Phase1_Panel_New.png";
    for (const float y : {562.0f, 397.0f, 239.0f}) createSprite(*this, kShelf, leftEdge({116, y}));
    for (const float y : {541.0f, 378.0f})
        createSprite(*this, {.file = kShelf, .at = rightEdge({907, y}), .scale = {-1, 1}});
    createSprite(*this, "p2_Shelf.png", lowShelf);
}

Sprite* ShelfSpa::EntrySpriteTool(Picture button, Side from, const Action& onArrival) {
    const Point inward{from == Side::Left ? 1.0f : -1.0f, 0};
    // The button starts 1500 outside its place, overshoots by 70 and settles: from the left, one
    // meant for x 116 goes from -1384 to 116, then 186, then 116.
    button.at = button.at - inward * 1500;
    button.opacity = kIdle;
    Sprite* sprite = createSprite(*this, button);
    sprite->run(sequence(wait(0.1f), moveBy(0.4f, inward * 1500), onArrival, moveBy(0.2f, inward * 70),
                         moveBy(0.1f, inward * -70)));
    return sprite;
}

Sprite* ShelfSpa::createProbe(float scale, Point at) {
    return createSprite(*this, {.file = "fire.png", .at = at, .z = 50, .scale = scale, .hidden = true});
}

ParticleSystem* ShelfSpa::createSpray(Sprite& shower, Point nozzle) {
    auto& spray = shower.add<ParticleSystem>(0, "Shower_Particle.plist");
    spray.setPosition(nozzle);
    spray.setScaleX(-1);
    spray.stop();
    return &spray;
}

void ShelfSpa::createProgressBar(Point at) {
    progressFrame = &add<StepBar>(50, at);
    progressFrame->setScale(0);
}

void ShelfSpa::takeUp(const Tool& tool, Point offset) {
    Tap_Sound();
    settingPanel->setVisible(false);
    hintLayers[0]->HideHint();
    toolHome = tool.button->position();
    tool.button->stopActions();  // It may still be on its way home.
    // Left running, sendHome's sequences would park this picture and show the button again while
    // the tool is in the hand.
    tool.dragged->stopActions();
    tool.button->setVisible(false);
    follow(*tool.dragged, offset);
}

void ShelfSpa::sendHome(const Tool& tool, Point home, float delay) {
    tool.dragged->run(sequence(wait(delay), moveTo(0.2f, home), place(kParked)));
    tool.button->run(sequence(wait(0.2f), show()));
}

void ShelfSpa::rubOver(const Node& area, const std::string& sound, float seconds) {
    if (toolProbe->meets(area)) {
        rub(sound, seconds);
    } else {
        toolSounds.stopRubbing();
    }
}

void ShelfSpa::rub(const std::string& sound, float seconds) {
    // The timer starts only if the sound did. Leaving the area stops the sound without re-arming
    // it, so coming back stays silent until Manage_sfx runs.
    if (toolSounds.rub(sound)) once(&ShelfSpa::Manage_sfx, seconds);
}

void ShelfSpa::Manage_sfx() {
    toolSounds.rearm();
    toolSounds.stopRubbing();
}

void ShelfSpa::countOne(float percentEach) {
    progressFrame->progressBar.setPercent(static_cast<float>(++dummy_count) * percentEach);
}

void ShelfSpa::wipe(const Sprites& drops, float percentEach) {
    for (Sprite* drop : drops) {
        // A drop still visible has not been counted yet, so none counts twice.
        if (!drop->visible() || !toolProbe->meets(*drop)) continue;
        drop->setVisible(false);
        countOne(percentEach);
        logNote("dummy_count===%d", dummy_count);
    }
}

void ShelfSpa::opacityProgressBuckets(int opacity, int lowest) {
    constexpr std::array kBandFloors{230, 210, 180, 140, 110, 80, 50, 20};
    if (opacity < lowest) return;
    // Counts the floors above the opacity: 150 lies below 230, 210 and 180, so the bar shows 11 *
    // 4 = 44. Under 20 it shows 99, and finishStep supplies the 100.
    const auto bandsPassed =
        std::count_if(kBandFloors.begin(), kBandFloors.end(), [=](int floor) { return opacity < floor; });
    progressFrame->progressBar.setPercent(11 * static_cast<float>(bandsPassed + 1));
}

void ShelfSpa::finishStep(const Tool& tool, Point home, Point sparkleAt, Sprite& nextButton) {
    progressFrame->progressBar.setPercent(100);
    once(&ShelfSpa::ProgressBar_Out, 0.2f);
    sparkleLayer->ResetParticle(kToolDone, sparkleAt, 0.3f);
    once(&ShelfSpa::Appriciation, 0.3f);
    lockTouches(1.2f);
    sendHome(tool, home);
    dummy_count = 0;
    once(&ShelfSpa::Hint_Show, 1);
    tool.button->setOpacity(kIdle);
    nextButton.setOpacity(kLive);
}

void ShelfSpa::lockTouches(float seconds) {
    touchLocked = true;
    once(&ShelfSpa::SetTouch, seconds);
}

void ShelfSpa::releaseTool() {
    face.coolVocalPlayed = false;
    toolSounds.stop();
    settingPanel->setVisible(true);
}

void ShelfSpa::ProgressBar_In() {
    // A repeated call during a step must not empty the bar; ProgressBar_Out clears the flag.
    if (progressShown) return;
    progressShown = true;
    progressFrame->progressBar.setPercent(0);
    progressFrame->setScale(1);
}

void ShelfSpa::ProgressBar_Out() {
    progressShown = false;
    progressFrame->setScale(0);
}
