/*
 * Ties each garment to its global outfit values, pictures, slots and voice in one fixed table.
 * railOf picks a row by the enum's number, so the rows must stay in the order of Garment.
 */
#include "Classes/DressUp/Wardrobe.h"

#include "Classes/GameState.h"

namespace {

constexpr std::array<Point, 3> kBagSlots{{{198, 602}, {202, 403}, {205, 187}}};
// Shared by dresses and hair, so moving a slot moves it for both.
constexpr std::array<Point, 2> kTallSlots{{{215, 529}, {213, 248}}};
// Earrings, necklaces and shoes all use these four.
constexpr std::array<Point, 4> kSmallSlots{{{218, 593}, {216, 439}, {220, 289}, {220, 142}}};
constexpr std::array<Point, 3> kWingSlots{{{217, 570}, {211, 373}, {204, 170}}};

// clang-format off
constexpr PerGarment<Rail> kRails{{
    {Dress_bag, Dress_bag_color, 7, "used_Bag-%d.png", "panle_Bag-%d.png",
     kBagSlots, {758, 332}, {765, 313}, "SELECT THE HAND BAG .mp3"},
    {Dress_dress, Dress_dress_color, 15, "used_Dress-%d.png", "panle_Dress-%d.png",
     kTallSlots, {704, 356}, {694, 400}, "choose the beautiful dress.mp3"},
    {Dress_earing, Dress_earing_color, 7, "used_Earing-%d.png", "panle_Earing-%d.png",
     kSmallSlots, {710, 681}, {706, 657}, "SELECT THE EAR RINGS .mp3"},
    {Dress_hair, Dress_hair_color, 4, "used_Hair-%d_.png", "panle_Hair-%d.png",
     kTallSlots, {702, 556}, {704, 679}, "PICK A NICE HAIR STYLE .mp3"},
    {Dress_neskless, Dress_neskless_color, 7, "used_Nackless-%d.png", "panle_Necklase-%d.png",
     kSmallSlots, {714, 513}, {704, 511}, "select beautiful neckless.mp3"},
    {Dress_shoes, Dress_shoes_color, 9, "used_Shoes-%d.png", "panle_Shoes-%d.png",
     kSmallSlots, {637, 28}, {732, 65}, "Pick a nice Paw up shoes.mp3"},
    {Dress_wings, Dress_wings_color, 10, "used_Wing%d.png", "panle_Wing-%d.png",
     kWingSlots, {700, 427}, {699, 461}, nullptr},
}};
// clang-format on

}  // namespace

// Does no range check. The row is const, yet item and hue are references, so callers change the
// outfit through it.
const Rail& railOf(Garment garment) { return kRails[garment]; }
