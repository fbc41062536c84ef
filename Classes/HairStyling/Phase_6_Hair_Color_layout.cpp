/*
 * Builds the whole scene and starts its opening. The constructor creates the background, kitten,
 * hair, tools, colour station and bow panel in turn, since sprites of equal depth overlap in the
 * order they are made. Things needed later are made at once and kept hidden, transparent or off
 * screen, and the steps reach them through the stored pointers. Timed callbacks then start the
 * blinking, the voice and the first hint.
 */
#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

namespace {

// Entry n belongs to hairPartPoints[n] and to picture n + 1. createHairParts loops over
// hairPartPoints and indexes this array too, so the two must have the same length.
constexpr std::array<Point, 9> hairLinePoints{
    {{599, 434}, {672, 327}, {425, 592}, {439, 668}, {544, 641}, {560, 713}, {572, 625}, {609, 538}, {595, 702}}};
constexpr bool kToLeft = true;
constexpr bool kToRight = false;

}  // namespace

Phase_6_Hair_Color::Phase_6_Hair_Color() {
    Which_Level = kHairStyling;
    Selected_Bow = 0;
    resetOutfit();
    Plist_Phase6 = &add<ParticleSetup>(200);
    Hint_Phase6 = {&add<HintAnimation>(100), &add<HintAnimation>(100)};
    background = createBackground("p6_Ipad.png");
    // Keeps the background busy for 3 s. touchBegan refuses touches while it is, so nothing can be
    // picked up during the entry, even though All_Vocal calls SetTouch at 2.1 s.
    background->run(wait(3));
    Stn_phase6 = &add<SettingPanel>(200);
    createKitten();
    createHair();
    createHairParts();
    createTools();
    createColourStation();
    // Starts off screen to the left; picking up the comb or dipping the brush brings it to
    // barHome.
    progressFrame = &add<StepBar>(5, Point{-800, 730});
    // Hidden sprites that serve as points for hit tests. This one is moved along with the tool in
    // use, while the two curl markers stay parked until showStroke places them at the ends of a
    // stroke.
    toolProbe = createProbe(0.6f, {98, 382});
    curlMarkerA = createProbe(0.6f, kParked);
    curlMarkerB = createProbe(0.6f, kParked);
    createBowPanel();

    once(&Phase_6_Hair_Color::EyeBLinkClose, 1);
    once(&Phase_6_Hair_Color::Start_Sound, 1);
    pointAtTool(1);
    once(&Phase_6_Hair_Color::All_Vocal, 2.1f);
    hidePromotion();
    once(&Phase_6_Hair_Color::EnabledKeyBack, 3);
}

void Phase_6_Hair_Color::createKitten() {
    createSprite(*this, "p6_Hair_Back.png", {498, 417});
    createSprite(*this, "p6_Char_Body.png", {550, 53});
    createSprite(*this, "p6_Char_White_Part_1.png", {439, 503});
    createSprite(*this, {.file = "1Eye_Ball_L.png", .at = {393, 494}, .flipped = true});
    createSprite(*this, {.file = "p6_Char_Eye_Ball_R.png", .at = {485, 492}, .flipped = true});
    createSprite(*this, "p6_Char_Face.png", {489, 524});
    // These four are kept because blinking and the expressions change them. The sprites above are
    // never touched again, so no pointer to them is stored.
    face.eyelashes = createSprite(*this, "p6_Char_Eyeleshes.png", {441, 501});
    face.closedEyes = createSprite(*this, {.file = "p6_Char_EB.png", .at = {441, 501}, .hidden = true});
    face.eyebrows = createSprite(*this, "p6_Char_Eyebrow_Normal.png", {438, 556});
    face.mouth = createSprite(*this, {.file = "p6_Char_Normal.png", .at = {460, 389}, .scale = 1.1f});
}

// The blades and the plates are among the hair, one on each side of what they grip.
void Phase_6_Hair_Color::createHair() {
    scissorBlade1 =
        createSprite(*this, {.file = "p6_Scissor_Part_1.png", .at = {639, 460}, .scale = 0.6f, .hidden = true});
    cutLock = createSprite(*this, "p6_Cut_5.png", {503, 417});
    scissorBlade2 = createSprite(
        *this, {.file = "p6_Scissor_Part_2.png", .at = {647, 460}, .z = 10, .scale = 0.6f, .hidden = true});
    straightenerPlate = createSprite(*this, {.file = "p6_straighter_bottom.png", .at = {654, 439}, .hidden = true});
    frontHair = createSprite(*this, "p6_Front.png", {497, 416});
    straightenerPlateRight = createSprite(
        *this, {.file = "p6_straighter_bottom_right.png", .at = {633, 417}, .rotation = 343, .hidden = true});
    knotLeft = createSprite(*this, "p6_durt_Left.png", {378, 414});
    knotRight = createSprite(*this, "p6_durt_Right.png", {583, 397});
    // Picture n is shown when curl stroke n is done, so there must be as many pictures as entries
    // in kCurlStrokes, eight.
    for (const std::string& file : allNumbered("P6_Step_%d.png", 8)) {
        curlPictures.push_back(createSprite(*this, {.file = file, .at = {493, 425}, .z = 2, .hidden = true}));
    }
}

void Phase_6_Hair_Color::createHairParts() {
    const auto addUnseen = [this](const char* family, int number, Point point) {
        // Transparent, not hidden, because painting works by raising the opacity. The shift
        // applies to the sprite alone: line point {599, 434} puts its picture at {569, 424}, while
        // the sparkle in paintPart uses the unshifted part point.
        return createSprite(*this,
                            {.file = numbered(family, number), .at = point - Point{30, 10}, .z = 5, .opacity = 0});
    };
    for (int part = 0; part < std::ssize(hairPartPoints); ++part) {
        hairColourParts.push_back(addUnseen("p6_hair_color_part%d.png", part + 1, hairPartPoints[part]));
        hairColourLines.push_back(addUnseen("p6_hair_Color_line_%d.png", part + 1, hairLinePoints[part]));
    }
}

void Phase_6_Hair_Color::createTools() {
    // A waiting tool is dimmed but still visible, so its opacity does not keep it from being
    // taken; the step check in offers does. Its turn is marked by raising it to kLive.
    const auto waiting = [](const char* file, Point at) {
        return Picture{.file = file, .at = at, .z = kRacked, .opacity = kWaiting};
    };
    // The delays are staggered so that each panel starts before the tools of its side: left at
    // 0.35, 0.5 and 0.8 s, right at 1, 1.3 and 1.6 s.
    EntrySpriteTool({"p6_Panel.png", leftEdge({98, 382}), kRacked}, kToLeft, 0.35f);
    EntrySpriteTool({"p6_Panel.png", rightEdge({922, 382}), kRacked}, kToRight, 1)->setFlipped(true);
    combButton = EntrySpriteTool({"p6_Comb.png", combHome(), kRacked}, kToLeft, 0.5f);
    // A child of the comb, so the falling hair moves with it. It stays stopped until combKnot
    // restarts it on a hit.
    hairFall = &combButton->add<ParticleSystem>(0, "Hair_fall_New.plist");
    hairFall->setPosition({60, 18});
    hairFall->stop();
    scissorButton = EntrySpriteTool(waiting("p6_Sissor.png", scissorHome()), kToLeft, 0.8f);
    straightenerButton = EntrySpriteTool(waiting("p6_Straightner.png", straightenerHome()), kToRight, 1.3f);
    curlerButton = EntrySpriteTool(waiting("p6_Comb_2.png", curlerHome()), kToRight, 1.6f);
    // The curler rests mirrored, which is why putDownEarly racks it with flipped true and the
    // other tools with false.
    curlerButton->setFlipped(true);

    // The second set waits off screen.
    brushButton = createSprite(*this, waiting("p6_hair_dye_brush.png", {-283, 500}));
    // Created without kWaiting, as it is the first tool of this set to be used and must pass the
    // opacity test in touchTools.
    bottleButton = createSprite(*this, "p6_Bottle.png", {-276, 351}, kRacked);
    bowButton = createSprite(*this, waiting("p6_Bow.png", {1300, 479}));
}

// The shelf and the glass start about 1000 to the right of their places, at x 1856 for 856, and
// Second_Tool_Come slides them in. The pour picture, the target and the small bottle are already
// in place, but hidden.
void Phase_6_Hair_Color::createColourStation() {
    shelf = createSprite(*this, "p6_Shelf.png", {1844, 84});
    glassShadow = createSprite(*this, {.file = "p6_glass_Shadow.png", .at = {1857, 121}, .scale = 0});
    // Made in this order so that the pouring and the dye lie between the back and the front of the
    // glass.
    backGlass = createSprite(*this, {.file = "p6_Back_Glass.png", .at = {1856, 185}, .scale = 0.6f});
    pourPicture =
        createSprite(*this, {.file = "p6_Color_Animation_1.png", .at = rightEdge({853, 224}), .hidden = true});
    glassFill = &add<ProgressBar>(0, "p6_Color.png", ProgressBar::Fills::Upward);
    glassFill->setPosition({1856, 183});
    glassFill->setScale(0.6f);
    frontGlass = createSprite(*this, {.file = "p6_Front_Glass.png", .at = {1856, 185}, .scale = 0.6f});
    // The glass is reached when the flask or the brush contains this point, so it must match where
    // the glass stands after sliding in.
    glassTarget = createProbe(0.4f, rightEdge({897, 309}));
    smallBottle =
        createSprite(*this, {.file = "p6_bottle_color_1.png", .at = smallBottleHome(), .z = kRacked, .hidden = true});
    bottleCover =
        createSprite(*this, {.file = "p6_bottle_buch.png", .at = smallBottleHome(), .z = kRacked, .hidden = true});
    dyeBrush = createSprite(*this, {.file = "p6_use_Brush.png", .z = kRacked, .anchor = {0.5f, 1}, .flipped = true});
    // A child of the brush, so it moves and turns with it; its visibility and opacity are handled
    // separately.
    brushTip = createSprite(*dyeBrush, {.file = "p6_Use_BrushPart.png", .at = {36, 7}, .z = 2, .hidden = true});
}

void Phase_6_Hair_Color::createBowPanel() {
    // The picture here is never seen: Change_Bow sets the chosen one before showing the sprite.
    wornBow =
        createSprite(*this, {.file = "p6_bow_Use_11.png", .at = {479, 669}, .z = 20, .scale = 0.6f, .hidden = true});
    // touchBegan reads this sprite's x to learn whether the panel is in, so the parked place must
    // stay beyond 1000.
    bowPanel = createSprite(*this, {.file = "p6_Panel3.png", .at = rightEdge({1851, 340}), .z = 10, .scale = 0.9f});
    for (int number = 1; const Point home : bowThumbHome) {
        // Thumbnails wait 500 to the right of their homes, and Come_Pannel brings them back along
        // with the panel.
        const Point offScreen = rightEdge(home) + Point{500, 0};
        bowThumbs.push_back(createSprite(*this, {numbered("p6_bow_thumb_%d.png", number++), offScreen, 10, 0.8f}));
    }
}

Sprite* Phase_6_Hair_Color::EntrySpriteTool(const Picture& tool, bool toLeft, float delay) {
    Sprite* sprite = createSprite(*this, tool);
    sprite->run(stepAsideAndReturn(toLeft, delay));
    return sprite;
}

Sprite* Phase_6_Hair_Color::createProbe(float scale, Point at) {
    return createSprite(*this, {.file = "close.png", .at = at, .scale = scale, .hidden = true});
}
