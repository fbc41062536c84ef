/*
 * Builds the face spa screen: the kitten, the mask and foam on her face, the probes used for hit
 * tests, and the tools docked at both sides. The constructor runs the builders in a fixed order
 * because later ones use what earlier ones made; brow hairs and foam, for instance, go into
 * kittenLayer, which createKitten sets. Foam, drops, mask and dragged tools exist from the start
 * but wait transparent, hidden or parked until the step code brings them out. The tables of points
 * decide where each step's work lies.
 */
#include "Classes/FaceSpa/Phase_1.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

// The first two entries coincide, so a probe that meets one meets the other. While she is
// lathered, spotCounted is indexed by position in this table and needs room for each entry.
constexpr std::array<Point, 25> kFoamSpots{{
    {520, 632}, {520, 632}, {557, 622}, {592, 605}, {444, 523}, {461, 479}, {514, 485}, {579, 565}, {486, 506},
    {623, 565}, {489, 601}, {455, 562}, {542, 604}, {477, 451}, {522, 450}, {620, 553}, {498, 414}, {536, 391},
    {541, 445}, {575, 427}, {599, 432}, {553, 502}, {563, 538}, {569, 398}, {584, 414},
}};
// Painting ends when eraserStamp has covered each of these 23 points, so a point out of the
// brush's reach would leave the step without an end. Positions here index spotCounted too.
constexpr std::array<Point, 23> kCoveragePoints{{
    {519, 660}, {564, 651}, {604, 634}, {640, 612}, {604, 587}, {568, 610}, {482, 629}, {463, 577},
    {468, 531}, {486, 487}, {521, 449}, {640, 485}, {505, 524}, {436, 542}, {449, 610}, {593, 546},
    {585, 512}, {523, 634}, {497, 653}, {456, 492}, {430, 571}, {481, 557}, {579, 436},
}};
// The drops rest 30 units below these.
constexpr std::array<Point, 52> kDropPoints{{
    {528, 674}, {497, 661}, {517, 656}, {555, 673}, {571, 661}, {591, 664}, {612, 652}, {630, 632}, {643, 610},
    {647, 585}, {592, 640}, {614, 628}, {608, 603}, {547, 650}, {628, 603}, {571, 629}, {602, 582}, {479, 647},
    {504, 642}, {460, 626}, {453, 601}, {450, 578}, {449, 552}, {472, 577}, {480, 625}, {478, 545}, {457, 521},
    {499, 542}, {515, 532}, {485, 521}, {504, 513}, {475, 503}, {492, 492}, {496, 468}, {643, 500}, {626, 493},
    {644, 478}, {626, 472}, {548, 450}, {570, 444}, {601, 447}, {515, 468}, {590, 550}, {586, 612}, {460, 558},
    {617, 582}, {528, 640}, {596, 619}, {499, 524}, {635, 484}, {534, 524}, {486, 558},
}};
// Shown when the soap or the brush is picked up, and hidden at the first spot counted or when the
// tool is put down early.
constexpr std::array<Point, 3> kRubMarkers{{{609, 612}, {479, 519}, {641, 478}}};

struct BrowHair {
    // Where the hair's picture sits.
    Point at;
    // Where the tweezers must touch to pluck it. The picture itself is not tested, so moving one
    // point does not move the other.
    Point probe;
};
// Five on each brow.
constexpr std::array<BrowHair, 10> kBrowHairs{{
    {{557, 606}, {568, 598}},
    {{532, 614}, {558, 604}},
    {{538, 597}, {547, 613}},
    {{550, 609}, {536, 618}},
    {{559, 600}, {525, 618}},
    {{630, 564}, {606, 569}},
    {{624, 562}, {616, 571}},
    {{642, 557}, {627, 573}},
    {{626, 569}, {636, 568}},
    {{643, 568}, {628, 566}},
}};

/// The foam is finer around her nose and mouth.
void startFrothing(Sprite& spot, int number) {
    // Numbers count from 1, so this takes in the 17th to the 25th spot. The rest pass froth their
    // own size and 0.05 less: 0.55 goes with 0.5, and 0.4 with 0.35.
    const bool fine = number >= 17;
    const float size = fine ? 0.3f : number == 8 || number == 9 ? 0.4f : 0.55f;
    spot.setScale(size);
    spot.run(fine ? froth(0.32f, 0.28f) : froth(size, size - 0.05f));
}

}  // namespace

Phase_1::Phase_1() {
    I5_Width = 0;
    Which_Level = kFaceSpa;
    resetOutfit();
    hintLayers = {&add<HintAnimation>(100), &add<HintAnimation>(100)};
    audio().playMusic("level screen.mp3");
    createBackground("Phase1_Ipad.png");
    settingPanel = &add<SettingPanel>(100);
    sparkleLayer = &add<ParticleSetup>(100);
    createKitten();
    createBrowHairs();
    createMaskAndFoam();
    createProbes();
    createShelves(rightEdge({810, 233}));
    createTools();
    createProgressBar({339, 730});

    once(&Phase_1::Hint_Show, 4.5f);
    // One call is enough: each blink schedules the next.
    once(&Phase_1::Close_Eye, 3);
    once(&Phase_1::StartPhaseVocal, 0.5f);
    TouchOn();
    // The first touch cancels this; after that, each lifted finger starts a wait of 15 seconds
    // instead.
    once(&Phase_1::Sad, 20);
    hidePromotion();
    once(&Phase_1::EnabledKeyBack, 3);
}

void Phase_1::createKitten() {
    Layer& kitten = *(kittenLayer = &add<Layer>());
    createSprite(kitten, "Char_Ear-2.png", {630, 552});
    createSprite(kitten, "1Char_Body.png", {306, 198})->setTag(50);
    createSprite(kitten, "char_white_part2.png", {555, 524});
    eyeBall = createSprite(kitten, {.file = "1Char_EyeBall.png", .at = leftEyeHome, .scale = 1.05f});
    eyeBallRight = createSprite(kitten, {.file = "1Char_EyeBall_R.png", .at = rightEyeHome, .scale = 0.9f});
    kittenFace = createSprite(kitten, "1Char_Face.png", {529, 536});
    // Stays hidden except for the moment when captureBareFace takes its picture of her face.
    faceCopy = createSprite(kitten, {.file = "1Char_Face.png", .at = {529, 536}, .scale = 0.99f, .hidden = true});
    ear1 = createSprite(kitten, "Char_Ear-1.png", {467, 620});
    face.eyelashes = createSprite(kitten, "char_Eb_2.png", {552, 527});
    face.closedEyes = createSprite(kitten, {.file = "char_Eb_1.png", .at = {552, 529}, .hidden = true});
    face.mouth = createSprite(kitten, "char_Sad.png", {531, 446});
    face.eyebrows = createSprite(kitten, "1Eyebrow_Normal.png", {576, 579});
    Sad();  // She opens sad, brows and all.
}

void Phase_1::createBrowHairs() {
    for (int index = 0; const BrowHair& hair : kBrowHairs) {
        // Both brows share five pictures: index 7, the third hair of the second brow, gives 7 % 5
        // + 1 = 3.
        browHairs.push_back(createSprite(*kittenLayer, numbered("1Char_EyebrowHairL%d.png", index++ % 5 + 1), hair.at));
        // Must grow in step with browHairs, because pluck uses one index for both.
        browHairProbes.push_back(createProbe(0.3f, hair.probe));
    }
}

void Phase_1::createMaskAndFoam() {
    Layer& kitten = *kittenLayer;
    // Being hidden also serves as a flag: until the mask is visible, pickUpBrush knows that no
    // bare face has been captured.
    maskPicture =
        createSprite(kitten, {.file = "Phase1_FullMask.png", .at = {530, 503}, .scale = 0.92f, .hidden = true});
    dirtLayer = createSprite(kitten, "Phase1_Dirt_mask.png", {499, 529});
    farSideLather = createSprite(kitten, {.file = "Phase1_Lather_FarSide.png", .at = {632, 490}, .z = 3, .opacity = 0});
    farSideLather->run(forever(sequence(scaleTo(0.7f, 1), scaleTo(0.6f, 0.97f))));
    // Transparent rather than hidden, because the rinse reads a spot's opacity to tell whether any
    // foam is left on it.
    foamSpots = createSprites(kitten, {.file = "HV_ShampooBubble.png", .z = 3, .opacity = 0}, kFoamSpots);
    for (int number = 1; Sprite * spot : foamSpots) startFrothing(*spot, number++);
    faceSnapshot = &kitten.add<RevealCanvas>(0, 2.0f, Point{-86, 100});

    const Picture drop{.file = "phase1_water_drop.png", .z = 17, .scale = 0.6f, .opacity = 220, .hidden = true};
    waterDrops = createSprites(*this, drop, kDropPoints);
    for (int number = 1; Sprite * each : waterDrops) {
        // Moved before drip is given the position, so that the drop falls from its resting place:
        // the first goes from 674 to 644.
        each->setY(each->position().y - 30);
        each->run(drip(each->position(), spaDripPace(number++)));
    }
    rubMarkers = createSprites(*this, {.file = "p2_Rub.png", .z = 40, .hidden = true}, kRubMarkers);
    for (Sprite* marker : rubMarkers) marker->run(spin(1.5f));
}

void Phase_1::createProbes() {
    eraserStamp = createProbe(2);
    eraserStamp->run(spin(0.5f));
    // Shared by soap, shower, towel and brush. The shower and the towel set its scale for
    // themselves, so its size at any moment depends on what was used before.
    toolProbe = createProbe(0.5f);
    sprayProbes = {createProbe(0.5f), createProbe(0.5f)};
    // Serves twice: as the place where the eye mask lands, and later as the tip of the tweezers in
    // pluck.
    eyeMaskTarget = createProbe(3, {589, 541});
    for (const Point point : kCoveragePoints) coveragePoints.push_back(createProbe(3, point));
}

void Phase_1::createTools() {
    soap.button =
        EntrySpriteTool({.file = "Phase1_Img_Tool1.png", .at = leftEdge({85, 597}), .scale = 0.7f}, Side::Left);
    shower.button = EntrySpriteTool({"Phase1_Img_Tool2.png", rightEdge({886, 150})}, Side::Right);
    creamJarButton = EntrySpriteTool({"Phase1_cream_jar.png", rightEdge({939, 591})}, Side::Right);
    // The opacity of creamJarButton, not of this sprite, tells touchBegan whether the brush is on
    // offer.
    brush.button = createSprite(*this, {.file = "Phase1_Brush.png", .at = rightEdge({945, 603}), .opacity = kIdle});
    eyeMask.button = EntrySpriteTool({"Phase1_Glass_on_chr.png", leftEdge({90, 275})}, Side::Left);
    tweezers.button = EntrySpriteTool({"Phase1_Close_Tweezer_Button.png", leftEdge({89, 429})}, Side::Left);
    towel.button = EntrySpriteTool({"Phase1_Towel_btn.png", rightEdge({934, 410})}, Side::Right);

    // What follows the finger is a separate sprite from the docked button, and waits at kParked
    // until its tool is picked up.
    soap.dragged = createSprite(*this, "phase_1_fist_used_Soap-2.png", kParked, 200);
    shower.dragged = createSprite(*this, "Phase1_Shower_Use.png", kParked, 200);
    Shower_Particle = createSpray(*shower.dragged, {53, 537});
    brush.dragged = createSprite(*this, "Phase1_Brush.png", kParked, 200);
    eyeMask.dragged = createSprite(*this, "char_Face-mask-2.png", kParked, 200);
    tweezers.dragged = createSprite(*this, "1Close_Tweezer.png", kParked, 200);
    towel.dragged = createSprite(*this, "Phase1_Towel_Usable.png", kParked, 200);
}
