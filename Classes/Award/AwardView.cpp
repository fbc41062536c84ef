/*
 * Stages the ceremony in the constructor and then leaves it to timers. Each admirer has a handler
 * that plays a random antic from its own table, while two more timers bring cheers with camera
 * flashes and spoken praise. Those handlers dereference the audience pointers unchecked, so
 * createAudienceMembers has to store them before the first timer fires. A touch does no more than
 * log its position.
 */
#include "Classes/Award/AwardView.h"

namespace {

// An antic and the Idle after it share this track, so the queued one waits for the antic to end.
constexpr int kTrack = 1;

using Antics = std::array<const char*, 10>;
// A repeated name weighs the draw: "Idle_EB" fills four of these ten slots. The size is fixed at
// ten, so a shorter list would still compile and leave null names at the end for randomOf to pick.
constexpr Antics kFirstAntics{"Down",  "Happy_EB", "Idle_EB", "Idle_EB", "Left",
                              "Right", "Up",       "Laugh",   "Idle_EB", "Idle_EB"};
constexpr Antics kSecondAntics{"Happy_EB", "Down",  "Happy_EB", "Happy",   "Right",
                               "Left",     "Laugh", "Up",       "Idle_EB", "Idle_EB"};
constexpr Antics kThirdAntics{"Idle_EB",
                              "Idle_Down",
                              "Idle_Left_Cross_up",
                              "Idle_Right_Cross_Down",
                              "Idle_Right_Cross_up",
                              "Idle_Up",
                              "Idle_EB",
                              "Announce",
                              "Idle_EB",
                              "Idle_EB"};

constexpr std::array<Point, 5> kFlashSpots{{{166, 96}, {297, 87}, {500, 69}, {697, 81}, {899, 99}}};
constexpr std::array kPraise{"AHA A MEMORABLE PICTURE .mp3", "GREAT PICTURE .mp3",       "LOVELY PICTURE .mp3",
                             "PERFECT CLICK .mp3",           "TERRIFIC CLICK .mp3",      "THE PICTURE IS AWESOME .mp3",
                             "WHAT A GREAT CLICK .mp3",      "WOW A PERFECT CLICK .mp3", "WOW GOOD CLICK .mp3"};

// The antic plays once and a looping Idle is queued behind it, so the admirer keeps moving until
// the next call.
void perform(Skeleton& admirer, const Antics& antics) {
    admirer.setAnimation(kTrack, randomOf(antics), false);
    admirer.queueAnimation(kTrack, "Idle", true);
}

}  // namespace

// The setting panel is added first but at z 10000, which keeps it above the scenery that
// createStage adds afterwards.
AwardView::AwardView()
    : PhotoScreen(kAward, DressedPetLayer::Pose::HoldingAward), setting_aword(&add<SettingPanel>(10000)) {
    createStage();
    createFlash();
    petLayer->setPosition({-155, 59});
    petLayer->setScale(0.73f);

    play("TIME TO COLLECT THE AWARD.mp3");
    every(&AwardView::randomFlas, 5);
    every(&AwardView::randomVocal, 5);
    once(&AwardView::starting_vocla, 1.5f);
    once(&AwardView::Happy, coinFlip() ? 6 : 5);
}

void AwardView::createStage() {
    // The scale that fits the background is used again for the other two wide pictures, so the
    // three stay matched.
    const Scale wide = createBackground("Award_Background.png")->scale();
    createSprite(*this, "phase_8_Light.png", {106, 220});
    createSprite(*this, "phase_8_Light.png", {283, 433});
    createAudienceMembers();
    createSprite(*this, {.file = "next_Bg.png", .at = kCentre, .scale = wide});
    createSprite(*this, "phase_8_Glitter.png", {503, 738});
    createSprite(*this, "phase_8_Lights-2.png", {509, 670});
    createSprite(*this, {.file = "awardAudience.png", .at = {512, 22}, .scale = wide});
}

void AwardView::createAudienceMembers() {
    createSprite(*this, {.file = "Shadow.png", .at = {272, 267}, .scale = 0.8f});
    audienceFirst = createAdmirer("Dog_2", {262, 253}, 0.6f, &AwardView::rand_char_expresstion);
    createSprite(*this, {.file = "Shadow.png", .at = {736, 275}, .scale = 0.8f});
    audienceSecond = createAdmirer("Dog_3", {724, 260}, 0.6f, &AwardView::rand_char_expresstion1);
    createSprite(*this, {.file = "Shadow.png", .at = {892, 162}, .z = 100, .scale = 0.8f});
    audienceThird = createAdmirer("Cat_Man", {885, 92}, 0.45f, &AwardView::rand_char_expresstion2);
}

Skeleton* AwardView::createAdmirer(const std::string& name, Point at, float scale, void (AwardView::*antics)()) {
    auto& admirer = add<Skeleton>(0, name);
    admirer.setPosition(at);
    admirer.setScale(scale);
    admirer.queueAnimation(kTrack, "Idle", false);
    // The first antic waits 2, 3 or 4 seconds and the rest follow every 4 seconds, so the three
    // admirers need not move in step.
    every(antics, 4, static_cast<float>(2 + randomBelow(3)));
    return &admirer;
}

void AwardView::touchEnded() { logNote("POSX*%3.0f,POSY*%3.0f", touchPoint.x, touchPoint.y); }

void AwardView::starting_vocla() { play("congratulations the winer is tovi.mp3"); }

void AwardView::rand_char_expresstion() { perform(*audienceFirst, kFirstAntics); }

void AwardView::rand_char_expresstion1() { perform(*audienceSecond, kSecondAntics); }

void AwardView::rand_char_expresstion2() { perform(*audienceThird, kThirdAntics); }

// One time in six, the camera has no flash.
void AwardView::randomFlas() {
    // Both sounds come before the draw, so the click is heard even when no flash follows.
    play("CHEER 1.mp3");
    play("camera click.mp3");
    if (randomBelow(6) != 0) flashAt(randomOf(kFlashSpots));
}

void AwardView::randomVocal() { play(randomOf(kPraise)); }
