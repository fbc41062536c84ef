#pragma once

#include <array>

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

/// The kinds of make-up, by their numbers in the pictures' names and in MakeUpMaintain.
enum MakeUpCategory : int { kLashes = 1, kLipstick, kEyebrows, kBlusher, kLenses, kEyeShadow, kStickers };
inline constexpr std::array kMakeUpCategories{kLashes, kLipstick, kEyebrows, kBlusher, kLenses, kEyeShadow, kStickers};

/// What the dressing table holds of one kind.
struct Cosmetic {
    int itemCount;
    float buttonY;
    const char* sound;   ///< When an item is applied.
    const char* prompt;  ///< May be null.
};

inline const Cosmetic& cosmeticOf(MakeUpCategory category) {
    static constexpr std::array<Cosmetic, kMakeUpCategories.size()> kCosmetics{{
        {8, 647, "Sparkle 1.mp3", nullptr},
        {8, 556, "particle 1.mp3", "pick a nice lip stick shade.mp3"},
        {8, 467, "Sparkle 2.mp3", "choose a good eye brows.mp3"},
        {7, 379, "particle 1.mp3", "select a nice shade of blusher.mp3"},
        {6, 290, "Sparkle 3.mp3", "pick  the eye lenses.mp3"},
        {7, 198, "particle 1.mp3", "choose an awesome eye shadow.mp3"},
        {6, 109, "Sparkle 4.mp3", "pick a nice sticker.mp3"},
    }};
    return kCosmetics[category - 1];
}

/// An item as it is on her face; item 0 is the bare face.
inline std::string facePictureOf(MakeUpCategory category, int item) {
    return numbered(numbered("MV_BigImage_%d_Iteam_%d.png", category), item);
}

inline std::string thumbnailOf(MakeUpCategory category, int item) {
    return numbered(numbered("MV_ThumbImage_%d_Iteam_%d.png", category), item);
}
