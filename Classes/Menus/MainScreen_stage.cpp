// The title show. All of it runs by actions that start when it is built.
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/Menus/MainScreen.h"
#include "engine/skeleton/Skeleton.h"

namespace {

// The title words and the Play button all start from here at scale 0 and grow outward to their own
// places.
constexpr Point kIntroCentre{536, 626};
// Shared by the vanishing intro and the appearing logo, so that one replaces the other at the same
// moment.
constexpr float kIntroSeconds = 8.5f;

// The anchor is the corner of the picture about which the beam turns. Within the lower pair and
// within the upper pair the swings have opposite signs, so the two beams mirror each other.
struct Spotlight {
    const char* file;
    Point at;
    Point anchor;
    float swing;
};
constexpr std::array<Spotlight, 4> kSpotlights{{
    {"MSlight3.png", {100, 50}, {0, 0}, 10},
    {"MSlight4.png", {941, 47}, {1, 0}, -10},
    {"MSlight2.png", {1010, 784}, {1, 1}, 10},
    {"MSlight1.png", {34, 784}, {0, 1}, -10},
}};

struct Pet {
    const char* name;
    Point at;
    float scale;
};
constexpr std::array<Pet, 3> kPets{
    {{"UI_Cat_1", {293, 63}, 0.6f}, {"Main_Dog", {514, 25}, 0.7f}, {"UI_Cat_2", {735, 59}, 0.9f}}};

// Both times count from the building of the screen. Entering takes half a second and also changes
// the scale, so throbsAt must be later than entersAt + 0.5: the first word has settled at 1.7 and
// throbs at 3.5.
struct TitleWord {
    const char* file;
    Point home;
    float entersAt;
    float throbsAt;
};
constexpr std::array<TitleWord, 3> kTitleWords{{
    {"Title/1_Orlisque.png", {526, 712}, 1.2f, 3.5f},
    {"Title/3_Trivenly-award.png", {521, 546}, 1.6f, 4.1f},
    {"Title/2_Quembrel.png", kIntroCentre, 0.7f, 3.8f},
}};

// Two pieces share each home and start 50 to either side of it: MS1 slides from 584 and MS2 from
// 484, and they meet at 534.
struct IntroPiece {
    const char* file;
    Point from;
    Point home;
    float entersAt;
};
constexpr std::array<IntroPiece, 4> kIntroPieces{{
    {"MS1.png", {584, 669}, {534, 669}, 2.0f},
    {"MS2.png", {484, 669}, {534, 669}, 2.0f},
    {"MS3.png", {566, 564}, {516, 564}, 2.4f},
    {"MS4.png", {466, 564}, {516, 564}, 2.4f},
}};

// Scale and place change over the same half second, so a sprite of scale 0 reaches full size just
// as it arrives.
Action growInto(Point home, Ease ease) { return together(scaleTo(0.5f, 1, ease), moveTo(0.5f, home, ease)); }

}  // namespace

// Has to run before any touch is handled, since touchBegan dereferences the language button, logo
// and Play button made here.
void MainScreen::Create_PlayArea() {
    createAudience();
    createSprite(*this, "MSstage.png", {522, 384});
    createSpotlights();
    createLanguageButton();
    createPets();
    createPlayButton();
    createIntro();
    createLogo();
    once(&MainScreen::Entry_Sound, 1);
}

void MainScreen::createAudience() {
    Sprite* audience = createSprite(*this, "MS_audience_1.png", {518, 201});
    if (isIphone5) audience->setScaleX(1.2f);
    // 24 pictures at 0.1 seconds each make a loop of 2.4 seconds.
    audience->run(forever(animate(allNumbered("MS_audience_%d.png", 24), 0.1f)));
}

void MainScreen::createSpotlights() {
    for (const Spotlight& light : kSpotlights) {
        createSprite(*this, {.file = light.file, .at = light.at, .anchor = light.anchor})
            ->run(wiggle(light.swing, 1.5f));
    }
}

void MainScreen::createLanguageButton() {
    languageButton = createSprite(*this, "Setting_multi.png", leftEdge({169, 699}));
    // The random wait is drawn once, when the action is built, so the button then pulses at one
    // steady interval.
    languageButton->run(forever(sequence(wait(randomBetween(2, 4)), pulse(0.5f, 1.1f))));
}

void MainScreen::createPets() {
    for (const Pet& pet : kPets) {
        auto& skeleton = add<Skeleton>(0, pet.name);
        skeleton.setPosition(pet.at);
        skeleton.setScale(pet.scale);
        // Each skeleton in kPets needs an animation of this name; it loops.
        skeleton.setAnimation(1, "Idle_EB", true);
    }
}

void MainScreen::createPlayButton() {
    constexpr Point kHome{754, 558};
    // Ends where it began, so repeating it forever does not make the button drift.
    const Action bob = sequence(wait(2), moveTo(1, kHome + Point{0, 20}), moveTo(1, kHome));
    playButton = createSprite(*this, {.file = "MS_play.png", .at = kIntroCentre, .scale = 0});
    // The button appears at 2.9 seconds and lands at 3.4, where its z-order is raised. After the
    // waits of 5 and 2 seconds it first rises at 10.4.
    playButton->run(sequence(wait(2.9f), growInto(kHome, Ease::BackOut), QeltZorderLocal(1), wait(5), forever(bob)));
}

void MainScreen::createIntro() {
    // A scaling of zero seconds hides the sprite at once. It stays a child of the screen at scale
    // 0 and is not removed.
    const Action vanish = sequence(wait(kIntroSeconds), scaleTo(0, 0));
    for (const TitleWord& word : kTitleWords) {
        Sprite* sprite = createSprite(*this, {.file = word.file, .at = kIntroCentre, .scale = 0});
        // The three actions run side by side, each with its own wait from the same start, so one
        // can be retimed without shifting the others.
        sprite->run(sequence(wait(word.entersAt), growInto(word.home, Ease::Linear)));
        sprite->run(sequence(wait(word.throbsAt), repeat(3, sequence(pulse(0.25f, 1.1f), wait(1)))));
        sprite->run(vanish);
    }
    for (const IntroPiece& piece : kIntroPieces) {
        Sprite* sprite = createSprite(*this, {.file = piece.file, .at = piece.from, .scale = 0});
        // Unlike the words, a piece snaps to full size and then slides.
        sprite->run(sequence(wait(piece.entersAt), scaleTo(0, 1), moveTo(0.5f, piece.home, Ease::BackOut)));
        sprite->run(vanish);
    }
}

void MainScreen::createLogo() {
    logo = createSprite(*this, {.file = "Title/Logo.png", .at = {537, 644}, .scale = 0});
    logo->run(sequence(wait(kIntroSeconds), scaleTo(0, 1)));
    // The swing starts 1.5 seconds after the logo appears, and each round ends upright, ready for
    // the next.
    logo->run(sequence(wait(10), forever(sequence(rotateTo(1, -3), rotateTo(1, 3), rotateTo(1, 0)))));
}
