#pragma once

#include <string>

/// The system font of the game's few labels.
inline constexpr const char* kLabelFont = "Arial Rounded MT Bold";

/// Reads the translation table. One that is missing or is no table of texts is named once, and every text stays
/// English.
void loadTranslations();
/// Makes a language the current one, in this run and in later ones.
void chooseLanguage(int language);
/// Copies the stored choice into LanguageID. False if no language was ever chosen.
bool restoreLanguage();

/// An English text in the current language; the text itself if the table cannot say. It stays valid for the run.
/// A word that a good table lacks in the current language is named once.
const char* YorbMultiLanguageString(std::string key);
