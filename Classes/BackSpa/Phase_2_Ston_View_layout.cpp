/*
 * Builds everything the back spa shows and starts its timers. The constructor creates the helpers
 * and the background first, then the kitten, gel, stones and tools, and only then schedules the
 * hint, the blinking and the opening line, which use what was built. Tools for later steps exist
 * from the start but are hidden, parked or dimmed, and the step code brings them out. Several
 * point lists also fix how much work a step takes.
 */
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/HelperClasses/TextLookup.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "engine/text/Label.h"

namespace {

// Rings and blobs are both made from this list in the same order, so entry 2 of one belongs to
// entry 2 of the other. Its length is also the number of drops that end the step.
constexpr std::array<Point, 5> kGelSpots{{{359, 408}, {424, 361}, {308, 364}, {371, 321}, {285, 308}}};
// The length also sets how many stone pictures are loaded, so adding a spot calls for another
// numbered picture.
constexpr std::array<Point, 6> kStoneSpots{{{313, 379}, {367, 426}, {445, 377}, {376, 331}, {260, 336}, {314, 287}}};
// The spreading is measured against these points. They are copied to coverageMarkers, which
// shrinks as the brush passes them, while this list stays whole for the next visit.
constexpr std::array<Point, 88> kCoveragePoints{{
    {356, 440}, {380, 423}, {398, 404}, {420, 389}, {443, 376}, {339, 425}, {319, 405}, {306, 385}, {286, 370},
    {265, 356}, {241, 346}, {224, 334}, {235, 312}, {254, 328}, {272, 334}, {285, 343}, {296, 358}, {314, 367},
    {324, 373}, {327, 392}, {341, 399}, {355, 414}, {365, 396}, {345, 380}, {339, 367}, {326, 350}, {308, 340},
    {296, 329}, {277, 318}, {276, 317}, {257, 308}, {256, 283}, {269, 286}, {284, 297}, {304, 305}, {312, 317},
    {326, 329}, {340, 330}, {344, 348}, {359, 355}, {371, 373}, {384, 386}, {381, 406}, {399, 374}, {402, 359},
    {381, 362}, {374, 336}, {355, 330}, {394, 342}, {337, 314}, {317, 300}, {296, 286}, {280, 264}, {301, 265},
    {319, 275}, {339, 286}, {353, 297}, {374, 310}, {352, 313}, {356, 313}, {385, 314}, {409, 334}, {414, 353},
    {420, 368}, {430, 358}, {445, 354}, {451, 358}, {437, 339}, {423, 327}, {400, 318}, {374, 305}, {363, 285},
    {335, 265}, {323, 260}, {296, 242}, {316, 238}, {349, 344}, {374, 341}, {404, 371}, {405, 385}, {368, 398},
    {361, 428}, {300, 368}, {261, 341}, {249, 316}, {264, 273}, {235, 292}, {299, 299},
}};
// One water drop is made for each of these 25 points, and the towel step ends when all of them are
// wiped off.
constexpr std::array<Point, 25> kDropPoints{{
    {362, 450}, {394, 432}, {422, 409}, {455, 380}, {338, 428}, {316, 399}, {292, 377}, {270, 360}, {244, 338},
    {260, 302}, {286, 320}, {315, 336}, {342, 355}, {361, 377}, {397, 372}, {424, 348}, {451, 327}, {492, 355},
    {383, 342}, {355, 317}, {323, 296}, {294, 284}, {288, 272}, {322, 260}, {390, 306},
}};

// The position is in the bubble's own coordinates, because the line is its child and shows, hides
// and scales with it.
void addLine(Sprite& bubble, const std::string& english, Point at) {
    auto& line = bubble.add<Label>(0, YorbMultiLanguageString(english), kLabelFont, 28.0f);
    line.setPosition(at);
    line.setColour({139, 73, 8});
}

}  // namespace

Phase_2_Ston_View::Phase_2_Ston_View() {
    Which_Level = kBackSpa;
    // This is set before createInstructions, which subtracts it from the bubble's place.
    I5_Width = 0;
    resetOutfit();
    hidePromotion();
    Plist_Phase2 = &add<ParticleSetup>(200);
    Hint_Phase2 = &add<HintAnimation>(100);
    background = createBackground("Phase1_Ipad.png");
    // The wait does nothing but keep the background busy, and touchBegan ignores touches for as
    // long as it is. The three seconds match the delay before the back key is enabled below.
    background->run(wait(3));
    Stn_phase2 = &add<SettingPanel>(200);
    createKitten();
    createSprite(*this, "p2_Shelf.png", rightEdge({814, 226}));
    showerButton = createSprite(*this, {.file = "p2_pnl_Shower.png", .at = rightEdge({877, 140}), .opacity = kIdle});
    createInstructions();
    createGel();
    createStones();
    createToolPanel();
    createShowerAndTowel();

    // With toolNumber still at its initial ChooseGel, this points at the bottle button.
    pointAtTool(2);
    once(&Phase_2_Ston_View::EyeBLinkClose, 1);
    once(&Phase_2_Ston_View::Start_Sound, 1);
    once(&Phase_2_Ston_View::EnabledKeyBack, 3);
    TouchOn();
}

// The face pointers are filled here, so this has to run before the first blink, which the
// constructor schedules for one second in. The closed eyes start hidden because the open lashes
// are showing.
void Phase_2_Ston_View::createKitten() {
    kittenBody = createSprite(*this, "p2_Charecter_Body.png", {307, 191});
    createSprite(*this, "p2_Char_Ear-2.png", {670, 554});
    createSprite(*this, "p2_Charecter_White_Part_2.png", {580, 531}, 2);
    createSprite(*this, "p2_Charecter_Eye_Ball.png", {542, 538}, 2);
    createSprite(*this, "Eye_Ball_R.png", {610, 504}, 2);
    createSprite(*this, "p2_Charecter_Face.png", {554, 546}, 2);
    createSprite(*this, "p2_Charecter_White_Part_1.png", {553, 542}, 2);
    face.eyelashes = createSprite(*this, "char_Eyelash.png", {576, 534}, 2);
    face.closedEyes = createSprite(*this, {.file = "p2_Charecter_EB.png", .at = {577, 537}, .z = 2, .hidden = true});
    face.eyebrows = createSprite(*this, "p2_charrecter_Eyebrow_Normal.png", {600, 591}, 2);
    face.mouth = createSprite(*this, "p2_charrecter_Happy.png", {543, 461}, 2);
    createSprite(*this, "p2_Char_Ear-1.png", {472, 607}, 2);
}

void Phase_2_Ston_View::createInstructions() {
    const Point at{static_cast<float>(243 - I5_Width), 644};
    instructionBubble = createSprite(*this, {.file = "p2_Pop_Up.png", .at = at, .z = 2, .scale = 0.7f, .hidden = true});
    addLine(*instructionBubble, "Find the 5 circle", {161, 153});
    addLine(*instructionBubble, "spots to apply", {158, 100});
}

void Phase_2_Ston_View::createGel() {
    // The rings are not hidden but have scale 0, so growing them when the bottle is picked up is
    // enough to show them.
    gelSpotRings = createSprites(*this, {.file = "p2_Round_I_2.png", .scale = 0}, kGelSpots);
    gelBlobs = createSprites(*this, {.file = "p2_cream_1.png", .z = 2, .scale = 0.5f, .hidden = true}, kGelSpots);
    gelMask = createSprite(*this, {.file = "p2_Back_Mask_1.png", .at = {359, 347}, .hidden = true});
    coverageMarkers.assign(kCoveragePoints.begin(), kCoveragePoints.end());
    // The canvas lies at z 1, above the gel picture at the default z, so the picture can come into
    // view from beneath it.
    backSnapshot = &add<RevealCanvas>(1, 1.0f, Point{});
    // This sprite is never shown. Its outline decides which coverage points a move has passed, and
    // it turns all the while.
    brushProbe = createSprite(*this, {.file = "fire.png", .hidden = true});
    brushProbe->run(spin(1));
    rubIndicator = createSprite(*this, {.file = "p2_Rub.png", .at = {344, 353}, .z = 5, .hidden = true});
    rubIndicator->run(spin(1));
}

void Phase_2_Ston_View::createStones() {
    for (const std::string& file : allNumbered("p2_Ston_%d.png", kStoneSpots.size())) {
        // The order here is the order of use, since stoneIndex walks through the list from the
        // first stone.
        stones.push_back(createSprite(*this, {.file = file, .z = 3, .scale = 0.6f}));
    }
    // These stay hidden until the towel step ends. Showing one is what makes its spot available to
    // carryStone.
    stoneSpotRings = createSprites(*this, {.file = "p2_Round_I_1.png", .scale = 0.6f, .hidden = true}, kStoneSpots);
}

void Phase_2_Ston_View::createToolPanel() {
    EntrySpriteTool({"p2_Panel.png", leftEdge({116, 347}), 2}, 0.3f);
    towelButton =
        EntrySpriteTool({.file = "p2_Towel_btn.png", .at = leftEdge({82, 565}), .z = 2, .opacity = kIdle}, 0.7f);
    bottleButton = EntrySpriteTool({"p2_Bottle_btn.png", leftEdge({69, 418}), 2}, 1.1f);
    // The bottle shares its button's delay of 1.1 seconds so that the two move together. The
    // anchor at the middle of the left edge is the point it tilts around when picked up.
    gelBottle = EntrySpriteTool(
        {.file = "p2_Bottle_1.png", .at = leftEdge({33, 442}), .z = 2, .scale = 1.2f, .anchor = {0, 0.5f}}, 1.1f);
    // As a child of the bottle, the drop follows its moves and its tilt without code of its own.
    bottleDrop = createSprite(*gelBottle, "p2_Drop_Front.png", {64, 39}, -1);
    bottleProbe = createProbe(0.7f, leftEdge({60, 388}));
    stoneButton = EntrySpriteTool({.file = "p2_Stone_Btn.png", .at = leftEdge({85, 254}), .z = 2, .opacity = kIdle}, 1);
}

void Phase_2_Ston_View::createShowerAndTowel() {
    showerTool = createSprite(*this, {.file = "PHASE_3_new shower.png", .z = 5, .anchor = {0.1f, 0.7f}});
    // The spray belongs to the shower head and so travels with it. It is stopped until
    // pickUpShower restarts it.
    showerParticle = &showerTool->add<ParticleSystem>(0, "Shower_Particle.plist");
    showerParticle->setScaleX(-1);
    showerParticle->stop();
    showerProbeA = createProbe(1);
    showerProbeB = createProbe(1);
    waterDrops = createSprites(*this, {.file = "phase1_water_drop.png", .hidden = true}, kDropPoints);
    // The counter hands each drop a different number, from 1 to 25, to work out its pace. The
    // drips already run while the drops are hidden.
    for (int number = 1; Sprite * drop : waterDrops) drop->run(drip(drop->position(), spaDripPace(number++)));
    towelTool = createSprite(*this, {.file = "p2_Towel_Usable.png", .z = 5, .scale = 0.8f, .anchor = {0.5f, 0.4f}});
    towelProbe = createProbe(0.5f);
}

// The delay staggers the entrances, so the panel at 0.3 seconds leads and the towel button follows
// at 0.7.
Sprite* Phase_2_Ston_View::EntrySpriteTool(const Picture& tool, float delay) {
    Sprite* sprite = createSprite(*this, tool);
    sprite->run(stepAsideAndReturn(true, delay));
    return sprite;
}

// A probe is a hidden sprite used only for hit tests. Its picture does not matter beyond its size,
// and the scale sets how large the tested area is.
Sprite* Phase_2_Ston_View::createProbe(float scale, Point at) {
    return createSprite(*this, {.file = "close.png", .at = at, .scale = scale, .hidden = true});
}
