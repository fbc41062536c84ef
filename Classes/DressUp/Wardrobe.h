#pragma once

#include <span>

#include "Classes/Vocabulary.h"

/// The seven kinds of garment, in the order of their buttons.
enum Garment : int { kBag, kDress, kEarrings, kHair, kNecklace, kShoes, kWings };
inline constexpr std::array kGarments{kBag, kDress, kEarrings, kHair, kNecklace, kShoes, kWings};

/// One thing for each kind of garment.
template <class Thing>
using PerGarment = std::array<Thing, kGarments.size()>;

/// What the wardrobe holds of one kind of garment.
struct Rail {
    int& item;   ///< The one that she wears; 0 for none.
    float& hue;  ///< Its hue.
    int itemCount;
    const char* worn;                      ///< The family of pictures on the kitten.
    const char* thumbnails;                ///< The family in the panel.
    std::span<const Point> slotPositions;  ///< Where one page of them stands, before the shift to the left edge.
    Point flightTarget;
    Point sparklePoint;
    const char* prompt;  ///< May be null.
};

const Rail& railOf(Garment garment);
