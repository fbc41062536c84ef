/*
 * Changes the kitten's face, mostly through timers. Close_Eye and Open_Eye schedule each other, so
 * blinking goes on until Close_Eyes or cancelFaces breaks the chain, and a call to either one
 * starts it again. The surprised and laughing faces cancel pending timers first, so that an older
 * mood cannot replace them.
 */
#include "Classes/FaceSpa/Phase_1.h"

namespace {

constexpr Expression kNormal{"char_Eyelash.png", "1Eyebrow_Normal.png", "char_Normal.png"};
constexpr Expression kHappy{"char_Eyelash.png", "1Eyebrow_Happy.png", "char_Happy.png"};
constexpr Expression kSad{"char_Eb_2.png", "1Eyebrow_Sad.png", "char_Sad.png"};
constexpr Expression kSurprised{"char_Eb_3.png", "1Eyebrow_Surprised.png", "char_oo(Cool).png"};
constexpr Expression kLaughing{"char_Eb_3.png", kHappy.eyebrows, "char_Laugh.png"};

}  // namespace

void Phase_1::StartPhaseVocal() { play("IT'S TIME FOR THE SPA TREATMENT.mp3"); }

void Phase_1::Close_Eye() {
    face.show(Eyes::Closed);
    once(&Phase_1::Open_Eye, 0.2f);
}

void Phase_1::Open_Eye() {
    face.show(Eyes::Open);
    once(&Phase_1::Close_Eye, static_cast<float>(2 + randomBelow(4)));
}

void Phase_1::Close_Eyes() {
    cancel(&Phase_1::Open_Eye, &Phase_1::Close_Eye);
    face.show(Eyes::Closed);
}

void Phase_1::Normal_Animation() { face.show(kNormal); }

void Phase_1::Happy_Animation() {
    play("kitty woo 1.mp3");
    face.show(kHappy);
    once(&Phase_1::Normal_Animation, 2);
}

void Phase_1::Sad() {
    // Lifted fingers still schedule this after the last step, when she must stay cheerful.
    if (!phaseComplete) face.show(kSad);
}

void Phase_1::cool_expresstion() {
    cancelFaces();
    face.squeal();
    face.show(kSurprised);
}

void Phase_1::laugh() {
    cancelFaces();
    face.show(kLaughing);
    play("kitty laugh.mp3");
    // Happy_Animation passes to the normal face after 2 more seconds, 5 after the laugh began.
    once(&Phase_1::Happy_Animation, 3);
    once(&Phase_1::Close_Eye, 3);
}

void Phase_1::cancelFaces() {
    cancel(&Phase_1::Normal_Animation, &Phase_1::Happy_Animation, &Phase_1::Sad, &Phase_1::Open_Eye,
           &Phase_1::Close_Eye);
}

// The share is the part of the way from home to the point: 0.01 shifts an eye 1 unit for a finger
// 100 units off, and 0 brings it home.
void Phase_1::lookToward(Point point, float share) {
    eyeBall->setPosition(mix(leftEyeHome, point, share));
    eyeBallRight->setPosition(mix(rightEyeHome, point, share));
}

void Phase_1::Appriciation() { play(coinFlip() ? "NICE 1.mp3" : "AWESOME.mp3"); }
