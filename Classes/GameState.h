#pragma once

// What the screens share. It lasts for the run and is never stored.

#include <array>
#include <optional>

#include "engine/storage/PropertyList.h"

/// The values of Which_Level.
enum Activity : int { kNoActivity, kFaceSpa, kBackSpa, kHairSpa, kHairStyling, kMakeUp, kDressUp, kBackdrop, kAward };

/// The values of LanguageID: positions in each entry of the translation table.
enum Language : int {
    kArabic = 2,
    kGerman = 10,
    kEnglish = 13,
    kSpanish = 15,
    kFrench = 19,
    kHindi = 21,
    kJapanese = 26,
    kKorean = 29,
    kDutch = 34,
    kRussian = 41,
    kChinese = 54,
};

// Settings of the run.
inline int LanguageID = kGerman;
inline bool isPlayBackground = true;  ///< The music switch.
inline bool isPlayVocal = true;       ///< The sound switch.

// Layout and host.
inline bool isIphone5 = false;   ///< The wide-screen layout, which start-up chooses on every device.
inline int I5_PosX = 0;          ///< How far it moves docked controls outward.
inline int I5_Width = 0;         ///< A further margin.
inline float ScalePixels = 100;  ///< The percentage of the window's height that a banner leaves.
inline std::optional<engine::Property> towerPositions;  ///< The translation table.

// Flow.
inline int Which_Level = kNoActivity;     ///< The chosen or running activity.
inline bool IsGameLoadFirstTime = false;  ///< The settings panel has opened by itself once.
inline bool FirstTime_Scroll = true;      ///< The map has yet to slide in.
inline int Lyr_PositionX = 0;             ///< Where the map was left.
inline bool isMainScreen = false;         ///< The title screen is up.
inline bool tocu_all_game_work = false;   ///< The title screen's first seconds.

// Open popups.
inline bool isClock_Popup = false;
inline bool isDrop_Popup = false;
inline bool isColorBotttle_Popup = false;
inline bool isHairBand = false;
inline bool isMultiLanguagePopupOpen = false;

// The dressed kitten: an item of each kind (0 for none), and its hue in radians.
inline constexpr float kFreshHue = 0.2f;
inline int Dress_bag = 0;
inline int Dress_dress = 0;
inline int Dress_earing = 0;
inline int Dress_hair = 0;
inline int Dress_neskless = 0;
inline int Dress_shoes = 0;
inline int Dress_wings = 0;
inline float Dress_bag_color = kFreshHue;
inline float Dress_dress_color = kFreshHue;
inline float Dress_earing_color = kFreshHue;
inline float Dress_hair_color = kFreshHue;
inline float Dress_neskless_color = kFreshHue;
inline float Dress_shoes_color = kFreshHue;
inline float Dress_wings_color = kFreshHue;
inline int Dress_eye_Lesh = 0;
inline int Dress_eye_Brows = 0;
inline int Dress_eye_Blush = 0;
inline int Dress_eye_B_L = 0;
inline int Dress_eye_shadow = 0;

// Choices inside single activities.
inline int Selected_DropColor = 1;
inline int Selected_ColorBottle = 1;
inline int Selected_Bow = 1;
inline int Selected_HairBand = 0;
inline std::array<int, 25> MakeUpMaintain{};  ///< Entries 1 to 7: the make-up worn in each category.

/// Takes everything off the dressed kitten.
void resetOutfit();
/// For a new screen: the popups of the last one went with it, whether they had closed or not.
void forgetPopups();
