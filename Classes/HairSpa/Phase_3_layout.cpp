/*
 * Builds the hair treatment screen with its kitten, drops, foam, probes, tools and hints, and
 * starts its first timers. The constructor's order matters, as the foam hangs on the kitten's
 * layer and the spray on the dragged shower. Pieces for later steps are made up front, hidden or
 * transparent, and the steps then reveal, fade or move them. Drops and foam double as the spots a
 * tool must cover, so their lists also decide how much work a step takes.
 */
#include "Classes/HairSpa/Phase_3.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

constexpr Point kKitten{565.91f, 351.05f};

// These 76 spots are used three times: as bubbles to lather, as bubbles to rinse, and as unseen
// marks for the conditioner. The first two entries are the same point, so one touch there counts
// twice when lathering. Limits such as kSpotsToLather (72) must not exceed this count, or their
// step could never end.
constexpr std::array<Point, 76> kFoamSpots{{
    {372.23f, 185.33f}, {372.23f, 185.33f}, {367.24f, 207.29f}, {359.25f, 236.24f}, {358.25f, 273.18f},
    {369.24f, 319.11f}, {397.19f, 301.14f}, {387.21f, 265.2f},  {396.19f, 229.25f}, {410.17f, 190.32f},
    {346.27f, 291.15f}, {352.26f, 166.36f}, {432.13f, 266.19f}, {441.12f, 301.14f}, {461.08f, 272.18f},
    {435.13f, 225.26f}, {453.1f, 181.33f},  {401.18f, 157.37f}, {437.12f, 154.38f}, {579.89f, 198.31f},
    {574.9f, 233.25f},  {575.9f, 274.18f},  {575.9f, 313.12f},  {573.9f, 346.06f},  {606.85f, 344.07f},
    {619.82f, 306.13f}, {616.83f, 275.18f}, {611.84f, 248.22f}, {560.92f, 253.22f}, {618.83f, 212.28f},
    {660.76f, 210.29f}, {654.77f, 246.23f}, {648.78f, 286.16f}, {647.78f, 331.09f}, {597.86f, 388.99f},
    {632.8f, 380.01f},  {360, 456.88f},     {358, 495},         {370.23f, 527.76f}, {388.2f, 563.7f},
    {407.17f, 599.65f}, {439.12f, 625.6f},  {476.06f, 643.57f}, {509.01f, 641.58f}, {543.95f, 635.59f},
    {577.89f, 615.62f}, {603.85f, 585.67f}, {619.82f, 553.72f}, {427.14f, 579.68f}, {454.1f, 595.65f},
    {496.03f, 605.64f}, {526.98f, 599.65f}, {561.92f, 579.68f}, {572.9f, 546.73f},  {532.97f, 544.74f},
    {506.01f, 558.71f}, {482.05f, 558.71f}, {428.14f, 545.73f}, {462.08f, 534.75f}, {394, 540},
    {593.87f, 514.79f}, {595.86f, 489.83f}, {589.87f, 450.89f}, {590.87f, 415.95f}, {359.25f, 419.94f},
    {363.25f, 383},     {359.25f, 347.06f}, {627.81f, 524.77f}, {632.8f, 488.83f},  {624.82f, 456.88f},
    {628.81f, 419.94f}, {571.9f, 387.99f},  {616.83f, 299.14f}, {613.83f, 376.01f}, {621.82f, 474.85f},
    {588.87f, 541.74f},
}};
// After the first shower the drops stand 25 units to the right of these.
constexpr std::array<Point, 106> kDropPositions{{
    {376, 615}, {414, 629}, {430, 641}, {459, 636}, {495, 635}, {517, 627}, {546, 618}, {566, 605}, {437, 622},
    {394, 621}, {364, 599}, {352, 582}, {340, 559}, {381, 597}, {406, 603}, {435, 607}, {478, 636}, {489, 602},
    {471, 614}, {515, 593}, {503, 614}, {501, 574}, {433, 582}, {454, 595}, {452, 621}, {370, 576}, {394, 582},
    {362, 557}, {412, 584}, {467, 574}, {535, 598}, {576, 583}, {536, 572}, {552, 586}, {521, 551}, {589, 561},
    {595, 540}, {601, 511}, {608, 481}, {613, 449}, {616, 425}, {613, 400}, {612, 373}, {596, 355}, {579, 339},
    {563, 325}, {546, 313}, {600, 320}, {574, 283}, {406, 556}, {385, 556}, {558, 555}, {568, 530}, {576, 505},
    {342, 533}, {359, 536}, {378, 536}, {397, 601}, {334, 514}, {355, 517}, {353, 336}, {371, 330}, {384, 320},
    {334, 330}, {341, 311}, {564, 309}, {580, 318}, {550, 292}, {584, 298}, {609, 343}, {615, 322}, {595, 301},
    {594, 336}, {597, 376}, {402, 299}, {373, 298}, {361, 311}, {385, 305}, {349, 288}, {405, 282}, {409, 307},
    {383, 286}, {336, 349}, {539, 553}, {485, 563}, {473, 593}, {417, 614}, {332, 292}, {535, 299}, {536, 280},
    {614, 357}, {581, 485}, {578, 536}, {568, 571}, {516, 577}, {520, 612}, {534, 633}, {509, 644}, {446, 606},
    {446, 573}, {418, 571}, {429, 559}, {447, 639}, {373, 558}, {322, 460}, {594, 469},
}};
// WaterDrops_AfterMask() puts the first 77 of the 106 drop sprites here by index. A list longer
// than kDropPositions would run past the end of dropSprites.
constexpr std::array<Point, 77> kDropPositionsAfterMask{{
    {381, 607}, {421, 621}, {455, 625}, {503, 618}, {555, 598}, {579, 571}, {564, 555}, {592, 511}, {577, 536},
    {605, 476}, {616, 407}, {580, 339}, {599, 348}, {604, 309}, {611, 366}, {575, 297}, {588, 272}, {543, 318},
    {525, 289}, {549, 280}, {619, 329}, {463, 576}, {406, 596}, {486, 590}, {439, 597}, {439, 634}, {415, 576},
    {386, 569}, {362, 580}, {347, 548}, {422, 554}, {374, 544}, {338, 531}, {359, 522}, {421, 600}, {400, 625},
    {437, 574}, {526, 585}, {528, 614}, {526, 558}, {481, 637}, {520, 632}, {323, 466}, {317, 399}, {323, 352},
    {352, 335}, {395, 309}, {318, 325}, {351, 313}, {348, 357}, {321, 378}, {426, 309}, {376, 316}, {403, 289},
    {383, 293}, {454, 602}, {436, 619}, {504, 585}, {549, 573}, {557, 530}, {588, 540}, {574, 507}, {605, 523},
    {333, 514}, {379, 585}, {363, 560}, {479, 613}, {486, 570}, {335, 331}, {367, 325}, {560, 312}, {584, 320},
    {604, 285}, {618, 348}, {614, 380}, {615, 445}, {583, 478},
}};
// Each point gets a probe, a hint layer and an arrow. The frizz goes only after hits at all five,
// as explained at kHitsPerCheckpoint.
constexpr std::array<Point, 5> kCombCheckpoints{{{341, 348}, {369, 551}, {464, 633}, {600, 494}, {586, 318}}};

// Staggers the drops by number so that they don't all move together. Drop 60 has a turn of 1.0 and
// the even pace {2, 0.3, 1.0, 6.0}; drop 61 has a turn of 1.1 and the odd pace {2, 0.3, 0.55,
// 0.1}. Taking 50 off the higher numbers keeps the turn short: drop 106 gets 5.6 instead of 10.6.
void startDripping(Sprite& drop, int number, Point home) {
    const float turn = 0.1f * static_cast<float>(number < 50 ? number : number - 50);
    const DripPace odd{2, 0.3f, turn / 2, 0.1f};
    const DripPace even{2, 0.3f, turn, 0.1f * static_cast<float>(number)};
    // A drop used again after the mask may still be running its old drip, which was made for
    // another home.
    drop.stopActions();
    drop.setPosition(home);
    drop.run(drip(home, number % 2 == 1 ? odd : even));
}

}  // namespace

Phase_3::Phase_3() {
    Which_Level = kHairSpa;
    resetOutfit();
    // pickUpComb() needs a layer for each checkpoint, to show all the arrows at once. The hints of
    // the other steps use layer 0.
    for (std::size_t each = 0; each < kCombCheckpoints.size(); ++each) hintLayers.push_back(&add<HintAnimation>(50));
    createBackground("3BG_Ipad.png");
    settingPanel = &add<SettingPanel>(300);
    settingPanel->moveHomeButton(rightEdge({865.42f, 700.334412f}));
    sparkleLayer = &add<ParticleSetup>(300);
    createKitten();
    createSprite(*this, "phase_3_Table.png", rightEdge({849, 90}));
    createDropsAndFoam();
    // Starts near the head towel, where touching it counts as touching the towel. Later the same
    // probe follows whichever tool is in hand.
    toolProbe = createProbe(5, {463, 681});
    // Extra reach for the first shower: a bubble is wet if it meets either of these or toolProbe.
    sprayProbes = {createProbe(7), createProbe(7)};
    for (const Point point : kCombCheckpoints) combCheckpoints.push_back(createProbe(3, point));
    createShelves(rightEdge({801, 201}));
    createTools();
    createProgressBar({571.9f, 725.44f});
    createHairbandPanel();

    once(&Phase_3::Hint_Show, 3);
    once(&Phase_3::StartPhaseVocal, 0.5f);
    once(&Phase_3::Sad, 20);
    // Starts the blinking, which then keeps itself going.
    once(&Phase_3::EyeBLinkClose, 1);
    TouchOn();
    hidePromotion();
    once(&Phase_3::EnabledKeyBack, 3);
}

// Adds the pieces from back to front: the back hair before the body, the hair between the right
// ear and the eyelashes, and the hairband last.
void Phase_3::createKitten() {
    Layer& kitten = *(kittenLayer = &add<Layer>());
    backHair = createSprite(kitten, {.file = "Phase_3_Hair-1.png", .at = {478.06f, 305.13f}, .hidden = true});
    createSprite(kitten, "p3_Char_Body.png", kKitten);
    createSprite(kitten, "ph3_ear_leftEar.png", kKitten);
    createSprite(kitten, "p3_Char_Face.png", kKitten);
    createSprite(kitten, "p3_Char_White_Part_2.png", {567.91f, 353.05f});
    createSprite(kitten, {.file = "p3_Char_Eye_Ball_L.png", .at = {556, 367.03f}, .scale = 0.9f});
    face.eyebrows = createSprite(kitten, "p6_Char_Eyebrow_Happy.png", {477.06f, 568.7f});
    createSprite(kitten, "ph3_ear_rightEar.png", kKitten);
    createHair();
    face.eyelashes = createSprite(kitten, "p3_Char_Eyeleshes.png", {565.91f, 350.06f});
    face.closedEyes = createSprite(kitten, {.file = "p3_Char_EB.png", .at = {564.91f, 352.05f}, .hidden = true});
    face.mouth = createSprite(kitten, "p6_Char_Normal.png", {461.08f, 378.01f});
    dirtyHair = createSprite(kitten, {.file = "3Hair_Dirt.png", .at = {509.01f, 387.99f}, .hidden = true});
    hairband = createSprite(kitten, {.file = "Char_Hairband1.png", .at = {489, 569}, .hidden = true});
}

// Stacks one picture for each state of the hair. takeHeadTowelOff() shows the wet one, and
// Showering2() fades it out while the clean one comes in, which is why cleanHair starts at opacity
// 0 instead of hidden. The second towel brings up the frizz, which the comb then fades. The canvas
// is added after the mask because it has to cover it.
void Phase_3::createHair() {
    Layer& kitten = *kittenLayer;
    wetHair = createSprite(kitten, {.file = "3Hair_1.png", .at = kKitten, .hidden = true});
    cleanHair = createSprite(kitten, {.file = "3Hair_3.png", .at = kKitten, .opacity = 0});
    frizzHair = createSprite(kitten, {.file = "3Hair_2.png", .at = kKitten, .hidden = true});
    headTowel = createSprite(kitten, "3Head_Towel.png", {494.03f, 589.66f});
    hairMask = createSprite(kitten, {.file = "3Hair_Mask.png", .at = {496, 444}, .hidden = true});
    hairSnapshot = &kitten.add<RevealCanvas>(0, 2.0f, Point{55, 75});
}

// Makes the drops and bubbles once for the whole phase. Bubbles are switched by opacity, since
// they fade in and out one by one; drops are switched by visibility, since they appear all
// together.
void Phase_3::createDropsAndFoam() {
    dropSprites =
        createSprites(*this, {.file = "phase1_water_drop.png", .z = 17, .scale = 0.6f, .hidden = true}, kDropPositions);
    for (int number = 1; Sprite * drop : dropSprites) startDripping(*drop, number++, drop->position() + Point{25, 0});
    foamSprites =
        createSprites(*kittenLayer, {.file = "HV_ShampooBubble.png", .scale = 0.5f, .opacity = 0}, kFoamSpots);
    for (Sprite* spot : foamSprites) spot->run(froth(0.5f, 0.45f));
}

// Sets out the drops again for the second towel. dry() has hidden all 106 by then, so those from
// index 77 on stay hidden.
void Phase_3::WaterDrops_AfterMask() {
    for (int index = 0; index < std::ssize(kDropPositionsAfterMask); ++index) {
        startDripping(*dropSprites[index], index + 1, kDropPositionsAfterMask[index]);
        dropSprites[index]->setVisible(true);
    }
}

// Gives each tool a button at the screen's edge and a separate sprite to drag. Shower and towel
// are made once although each serves two steps; stepNumber tells which turn it is. The clipart
// button has no dragged sprite, because it opens the hairband panel.
void Phase_3::createTools() {
    const Action whoosh = call([] { laySFX("panel entry effect.mp3"); });
    shampoo.button = EntrySpriteTool({"3Sampoo_Btn.png", leftEdge({83, 646})}, Side::Left, whoosh);
    shower.button = EntrySpriteTool({"Phase1_Img_Tool2.png", rightEdge({854, 129})}, Side::Right, whoosh);
    conditioner.button = EntrySpriteTool({"3Condisner_Btn.png", leftEdge({83, 433})}, Side::Left, whoosh);
    comb.button = EntrySpriteTool({"3Comb_Btn.png", rightEdge({932, 587})}, Side::Right, whoosh);
    clipartButton = EntrySpriteTool({"3Head_Clipart_Btn.png", rightEdge({932, 420})}, Side::Right, whoosh);
    towel.button = EntrySpriteTool({"Phase1_Towel_btn.png", leftEdge({83, 270})}, Side::Left, whoosh);

    shampoo.dragged = createSprite(*this, {.file = "3Usable_Sampoo.png", .z = 60, .rotation = 45});
    shower.dragged = createSprite(*this, "PHASE_3_new shower.png", kParked, 200);
    // Hung on the dragged shower, so the water moves along with it.
    Shower_Particle3 = createSpray(*shower.dragged, {50, 547});
    conditioner.dragged = createSprite(*this, "3Use_Cream.png", kParked, 60);
    comb.dragged = createSprite(*this, "3Usable_Comb.png", kParked, 60);
    towel.dragged = createSprite(*this, "Phase1_Towel_Usable.png", kParked, 60);
}
