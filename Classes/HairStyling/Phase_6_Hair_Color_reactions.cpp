/*
 * Plays the kitten's face and voice. Blinking is two callbacks that schedule each other, eyes shut
 * for 0.2 s and open for 2 s, until laugh cancels the chain and starts it anew. The other methods
 * put on an expression, play a sound or do both.
 */
#include "Classes/HairStyling/Phase_6_Hair_Color.h"

namespace {

constexpr Expression kNormal{"p6_Char_Eyeleshes.png", "p6_Char_Eyebrow_Normal.png", "p6_Char_Normal.png"};
constexpr Expression kHappy{"p6_Char_Eyeleshes.png", "p6_Char_Eyebrow_Happy.png", "p6_Char_Happy.png"};
constexpr Expression kSad{"p6_Eb_2.png", "p6_Char_Eyebrow_Sad.png", "p6_Char_Sad.png"};
constexpr Expression kLaughing{"p6_Eb_3.png", "p6_Char_Eyebrow_Normal.png", "p6_Laugh.png"};
constexpr std::array kPraise{"FANTASTIC .mp3", "PERFECT .mp3", "AWESOME.mp3", "SO DIFFERENT .mp3", "SPLENDED .mp3"};

}  // namespace

void Phase_6_Hair_Color::Start_Sound() { play("IT'S TIME FOR THE HAIR TREATMENT.mp3"); }

void Phase_6_Hair_Color::All_Vocal() {
    SetTouch();
    if (hairStep == Step::Colour) play("TIME TO APPLY THE COLOR .mp3");
}

void Phase_6_Hair_Color::EyeBLinkClose() {
    face.show(Eyes::Closed);
    once(&Phase_6_Hair_Color::EyeBLinkOpen, 0.2f);
}

void Phase_6_Hair_Color::EyeBLinkOpen() {
    face.show(Eyes::Open);
    once(&Phase_6_Hair_Color::EyeBLinkClose, 2);
}

void Phase_6_Hair_Color::Normal() { face.show(kNormal); }

void Phase_6_Hair_Color::Happy() {
    play("kitty woo 1.mp3");
    face.show(kHappy);
    once(&Phase_6_Hair_Color::Normal, 2);
}

// Unlike Happy, this schedules no return to Normal; the next tap on a tool or the next drag brings
// it.
void Phase_6_Hair_Color::Sad() {
    if (coinFlip()) play("kitty sad.mp3");
    face.show(kSad);
}

void Phase_6_Hair_Color::laugh() {
    using Salon = Phase_6_Hair_Color;
    // A pending callback would replace the laughing face. Happy follows at 3 s and schedules
    // Normal for 5 s, while blinking starts again at 4 s.
    cancel(&Salon::Normal, &Salon::Happy, &Salon::Sad, &Salon::EyeBLinkOpen, &Salon::EyeBLinkClose);
    play("kitty laugh.mp3");
    face.show(kLaughing);
    once(&Salon::Happy, 3);
    once(&Salon::EyeBLinkClose, 4);
}

// All_Vocal also calls SetTouch, so praise gives input back after 1 s.
void Phase_6_Hair_Color::praise() {
    Appriciation();
    once(&Phase_6_Hair_Color::All_Vocal, 1);
}

void Phase_6_Hair_Color::Appriciation() { play(randomOf(kPraise)); }

void Phase_6_Hair_Color::rub(const std::string& sound) {
    if (toolSounds.rub(sound)) once(&Phase_6_Hair_Color::SFX_Play, 0.73f);
}
