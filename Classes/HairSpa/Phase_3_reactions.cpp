/*
 * Changes the kitten's face and plays her voice, largely through timers that set one another off.
 * Closing her eyes schedules their opening, and opening them schedules the next closing, so she
 * blinks until cancelFaces() breaks the chain. After that the blinking has to be started again, as
 * laugh() does.
 */
#include "Classes/HairSpa/Phase_3.h"

namespace {

constexpr Expression kNormal{"p3_Char_Eyeleshes.png", "p6_Char_Eyebrow_Normal.png", "p6_Char_Normal.png"};
constexpr Expression kSmile{.eyebrows = "p6_Char_Eyebrow_Normal.png", .mouth = "p6_Char_Happy.png"};
constexpr Expression kSad{"p6_Eb_21.png", "p6_Char_Eyebrow_Sad.png", "p6_Char_Sad.png"};
constexpr Expression kSurprised{.eyes = "p6_Eb_31.png", .mouth = "p6_oo(Cool).png"};
constexpr Expression kLaughing{"p6_Eb_31.png", "p6_Char_Eyebrow_Normal.png", "p6_Laugh.png"};
constexpr std::array kPraise{"PERFECT .mp3", "BEAUTIFUL .mp3", "AWESOME.mp3",
                             "LOVELY .mp3",  "GORGEOUS .mp3",  "MARVELOUS.mp3"};

}  // namespace

void Phase_3::StartPhaseVocal() { play("IT'S TIME FOR THE HAIR TREATMENT.mp3"); }

void Phase_3::EyeBLinkClose() {
    face.show(Eyes::Closed);
    once(&Phase_3::EyeBLinkOpen, 0.2f);
}

void Phase_3::EyeBLinkOpen() {
    face.show(Eyes::Open);
    // randomBelow(3) gives 0, 1 or 2, so the eyes stay open for 1 to 3 s.
    once(&Phase_3::EyeBLinkClose, static_cast<float>(1 + randomBelow(3)));
}

void Phase_3::Normal() { face.show(kNormal); }

// Until her hair is done, she is soon sorry for herself again.
void Phase_3::Happy() {
    play("kitty woo 1.mp3");
    face.show(kSmile);
    if (phaseComplete) return once(&Phase_3::Normal, 2);
    // paintConditioner() calls Happy() directly, and the call that finish() has scheduled would
    // otherwise repeat it.
    cancel(&Phase_3::Happy);
    face.show({.eyes = kNormal.eyes});
    once(&Phase_3::Sad, 2);
}

void Phase_3::Sad() {
    if (coinFlip()) play("kitty sad.mp3");
    face.show(kSad);
}

// moveShower() calls this on each move, so no pending timer can change her face while the shower
// is moving.
void Phase_3::cool_express() {
    cancelFaces();
    face.squeal();
    face.show(Eyes::Open);
    face.show(kSurprised);
}

void Phase_3::laugh() {
    play("kitty laugh.mp3");
    cancelFaces();
    face.show(kLaughing);
    // With phaseComplete set she smiles at 3 s, and Normal() follows at 5 s.
    once(&Phase_3::Happy, 3);
    once(&Phase_3::EyeBLinkClose, 4);
}

void Phase_3::cancelFaces() {
    cancel(&Phase_3::Normal, &Phase_3::Happy, &Phase_3::Sad, &Phase_3::EyeBLinkOpen, &Phase_3::EyeBLinkClose);
}

void Phase_3::Appriciation() { play(randomOf(kPraise)); }
