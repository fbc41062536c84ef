/*
 * Builds the pet as a stack of pictures, back to front, from the global outfit values. The order
 * of the calls is the drawing order, so moving one changes what covers what. The garments stay
 * reachable through garmentLayers, with one more sprite for the front hair. After a change to the
 * outfit, wear or recolour reads the new values through railOf and updates these sprites without
 * rebuilding the stack.
 */
#include "Classes/DressUp/DressedPetLayer.h"

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

namespace {

constexpr Point kBody{752, 382};
constexpr const char* kFrontHair = "used_second_Hair-%d.png";

// Dress 12 hangs about 11.5 units lower and 2.5 further right than the others.
Point dressPlace() { return Dress_dress == 12 ? Point{715.166931f, 354.54892f} : Point{712.671143f, 366.029846f}; }

}  // namespace

DressedPetLayer::DressedPetLayer(Pose pose) {
    setTag(1522001);
    createSprite(*this, {.file = "Shadow.png", .at = {728.644836f, 53.543922f}, .scale = 1.5f});
    addGarment(kWings, {721.656372f, 435.914917f});
    addGarment(kHair, {719.659668f, 504.801575f});
    addBody(pose);
    addFinery();
    createSprite(*this, "Dress_char_hand.png", kBody);
    if (pose == Pose::HoldingAward) createSprite(*this, "award.png", {635, 500});
    createSprite(*this, numbered("used_blush_%d.png", Dress_eye_Blush), {718.661255f, 569.694824f});
    // Waits until the whole stack stands, because recolouring the hair also reaches for
    // hairFrontLayer, which addFinery sets.
    for (const Garment garment : kGarments) recolour(garment);
}

void DressedPetLayer::addBody(Pose pose) {
    const bool faceApart = pose == Pose::BeingDressed;
    createSprite(*this, "char_Eye-back.png", {751.607056f, 380.006897f});
    for (const Point eye : {Point{692.205139f, 609.875549f}, Point{755.101196f, 610.374573f}}) {
        createSprite(*this, numbered("used_eye_eye_ball_%d.png", Dress_eye_B_L), eye);
    }
    createSprite(*this, faceApart ? "char_CatNew.png" : "char_Cat.png", kBody);
    // While she is being dressed, the face is a picture of its own laid over the dress. In the
    // other poses the dress goes on after the mouth instead.
    if (faceApart) {
        addGarment(kDress, dressPlace());
        createSprite(*this, "char_CatNewFace.png", kBody);
    }
    mouth = createSprite(*this, "char_mouth.png", {752.605408f, 381.005249f});
    if (!faceApart) addGarment(kDress, dressPlace());
}

void DressedPetLayer::addFinery() {
    addGarment(kEarrings, {729.643188f, 577.681702f});
    createSprite(*this, numbered("used_eye_shadow_%d.png", Dress_eye_shadow), {721.656372f, 629.596313f});
    const std::string eyebrows = numbered("MV_BigImage_3_Iteam_%d.png", Dress_eye_Brows);
    createSprite(*this, {.file = eyebrows, .at = {722.654724f, 641.576599f}, .scale = 0.8f});
    hairFrontLayer = addHueSprite(numbered(kFrontHair, Dress_hair), {719.659668f, 555.717834f});
    addGarment(kNecklace, {719.659668f, 519.776978f});
    addGarment(kShoes, {726.648132f, 69.517639f});
    addGarment(kBag, {751.607056f, 358.042969f});
    createSprite(*this, {.file = "char_D__Colse_Eye_2.png", .at = {711, 624}, .hidden = true});
    createSprite(*this, numbered("used_eye_eye_Leses_%d.png", Dress_eye_Lesh), {720.657959f, 617.616028f});
}

SpriteWithHue* DressedPetLayer::addHueSprite(const std::string& file, Point at) {
    auto& sprite = add<SpriteWithHue>(0, file);
    sprite.setPosition(at);
    return &sprite;
}

void DressedPetLayer::addGarment(Garment garment, Point at) {
    garmentLayers[garment] = addHueSprite(numbered(railOf(garment).worn, railOf(garment).item), at);
}

void DressedPetLayer::wear(Garment garment) {
    // The caller must have stored the item in the rail first. Item 0 names a picture like any
    // other, used_Bag-0.png for the bag, so taking off is the same step as putting on.
    garmentLayers[garment]->setPicture(numbered(railOf(garment).worn, railOf(garment).item));
    // Hair is two sprites under one number: 2 gives used_Hair-2_.png behind the body and
    // used_second_Hair-2.png in front.
    if (garment == kHair) hairFrontLayer->setPicture(numbered(kFrontHair, Dress_hair));
    if (garment == kDress) garmentLayers[kDress]->setPosition(dressPlace());
    recolour(garment);
}

void DressedPetLayer::recolour(Garment garment) {
    garmentLayers[garment]->setHue(railOf(garment).hue);
    if (garment == kHair) hairFrontLayer->setHue(Dress_hair_color);
}
