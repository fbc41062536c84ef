/*
 * Changes the kitten's face and plays the sounds that go with it. Blinking is a pair of handlers
 * that keep scheduling each other, and some expressions schedule the one that follows. Stronger
 * reactions therefore cancel what is pending before they show their own face.
 */
#include "Classes/BackSpa/Phase_2_Ston_View.h"

namespace {

constexpr Expression kNormal{"char_Eyelash.png", "p2_charrecter_Eyebrow_Normal.png", "p2_charrecter_Normal.png"};
constexpr Expression kHappy{"char_Eyelash.png", "p2_charrecter_Eyebrow_Happy.png", "p2_charrecter_Happy.png"};
constexpr Expression kSad{"char_Eb_2.png", "p2_charrecter_Eyebrow_Sad.png", "p2_charrecter_Sad.png"};
constexpr Expression kSurprised{"char_Eb_3.png", "p1_o_Eye_Brow.png", "p1_Lips_O.png"};
constexpr Expression kLaughing{"char_Eb_3.png", kHappy.eyebrows, kHappy.mouth};

}  // namespace

void Phase_2_Ston_View::Start_Sound() { play("I NEED SOME TREATMENT FOR MY BACK.mp3"); }

// The eyes stay shut for 0.2 seconds and open for 1.5, so a blink comes every 1.7 seconds until
// cancelFaces breaks the chain.
void Phase_2_Ston_View::EyeBLinkClose() {
    face.show(Eyes::Closed);
    once(&Phase_2_Ston_View::EyeBLinkOpen, 0.2f);
}

void Phase_2_Ston_View::EyeBLinkOpen() {
    face.show(Eyes::Open);
    once(&Phase_2_Ston_View::EyeBLinkClose, 1.5f);
}

void Phase_2_Ston_View::Normal() { face.show(kNormal); }

void Phase_2_Ston_View::Happy() {
    play("kitty woo 1.mp3");
    face.show(kHappy);
    // Once the phase is complete the smile stays, because no return to the normal face is
    // scheduled.
    if (!phaseComplete) once(&Phase_2_Ston_View::Normal, 2);
}

void Phase_2_Ston_View::Sad() {
    play("kitty sad.mp3");
    face.show(kSad);
}

void Phase_2_Ston_View::cool_expresstion() {
    cancelFaces();
    face.show(Eyes::Open);
    face.squeal();
    face.show(kSurprised);
}

void Phase_2_Ston_View::laugh() {
    cancelFaces();
    face.show(kLaughing);
    play("kitty laugh.mp3");
    once(&Phase_2_Ston_View::Happy, 3);
    once(&Phase_2_Ston_View::EyeBLinkClose, 3);
}

// A new timed expression has to be listed here, or it could replace the surprised or laughing face
// partway.
void Phase_2_Ston_View::cancelFaces() {
    using Spa = Phase_2_Ston_View;
    cancel(&Spa::Normal, &Spa::Happy, &Spa::Sad, &Spa::EyeBLinkOpen, &Spa::EyeBLinkClose);
}
