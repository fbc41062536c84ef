/*
 * Runs a photo shoot around one number, CountBackground. A touch on an arrow goes through
 * turnBackdrop, which changes that number and calls showBackdrop, and showBackdrop turns it into a
 * picture, a place for the pet and the opacity of the arrows. Two timers of five seconds add
 * flashes and praise on top. A touch also resets the pet's wait: touchBegan ends it and touchEnded
 * starts it anew.
 */
#include "Classes/Backdrop/Phase_7_backgroundView.h"

#include "Classes/HelperClasses/UseFulClasses/Pager.h"

namespace {

constexpr int kLastBackdrop = 4;
constexpr std::array<Point, 5> kFlashSpots{{{215, 604}, {612, 695}, {877, 648}, {56, 605}, {192, 715}}};
constexpr std::array kPraise{"Amazing Click.mp3", "Amazing.mp3", "Good click.mp3", "Good One.mp3",
                             "Perfect.mp3",       "Superb.mp3",  "Good Photo.mp3"};

}  // namespace

Phase_7_backgroundView::Phase_7_backgroundView()
    : PhotoScreen(kBackdrop, DressedPetLayer::Pose::Posing),
      setting_p7(&add<SettingPanel>(10000)),
      sparkleLayer(&add<ParticleSetup>(100)),
      backdropSprite(createBackground("background_1.png")) {
    const auto margin = static_cast<float>(I5_Width);
    setting_p7->setX(-2 * margin);
    forwardArrow = createSprite(*this, "Background_Next.png", {880 + margin, 284});
    backArrow = createSprite(*this, {.file = "Background_Next.png", .at = {120 - margin, 284}, .flipped = true});
    createFlash();
    showBackdrop();

    startMissingTheChild();
    every(&Phase_7_backgroundView::randomFlas, 5);
    every(&Phase_7_backgroundView::randomVocal, 5);
    once(&Phase_7_backgroundView::starting_vocla, 1.2f);
}

void Phase_7_backgroundView::touchBegan() {
    noticeTheChild();
    if (Pager::answers(*forwardArrow, touchPoint)) turnBackdrop(*forwardArrow, 1);
    if (Pager::answers(*backArrow, touchPoint)) turnBackdrop(*backArrow, -1);
}

void Phase_7_backgroundView::touchMoved() { logNote("POSX*%3.0f,POSY*%3.0f", touchPoint.x, touchPoint.y); }

void Phase_7_backgroundView::turnBackdrop(Sprite& arrow, int by) {
    play("other button.mp3");
    sparkleLayer->ResetParticle(kToolDone, kCentre, 0.1f);
    arrow.run(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.2f, 1)));
    // There is no clamp here, so a caller must keep the count within 1 to kLastBackdrop.
    CountBackground += by;
    logNote("CountBackground == %d", CountBackground);
    showBackdrop();
}

void Phase_7_backgroundView::showBackdrop() {
    // At 4 the pet moves to (-136, 55) at scale 0.8 and the forward arrow is dimmed; at 1 the back
    // arrow is dimmed; at 2 and 3 both are live.
    const bool last = CountBackground == kLastBackdrop;
    backdropSprite->setPicture(numbered("background_%d.png", CountBackground));
    petLayer->setPosition(last ? Point{-136, 55} : Point{-146, -26});
    petLayer->setScale(last ? 0.8f : 0.85f);
    forwardArrow->setOpacity(last ? kDimArrow : kLive);
    backArrow->setOpacity(CountBackground == 1 ? kDimArrow : kLive);
}

void Phase_7_backgroundView::starting_vocla() { play("time to take a beautiful picture.mp3"); }

// Only the first backdrop has photographers.
void Phase_7_backgroundView::randomFlas() {
    // The timer runs on behind the other backdrops, so the flashes come back by themselves when
    // the count returns to 1.
    if (CountBackground != 1) return;
    play("camera click.mp3");
    flashAt(randomOf(kFlashSpots));
}

void Phase_7_backgroundView::randomVocal() {
    play("CHEER 2.mp3");
    play(randomOf(kPraise));
}
