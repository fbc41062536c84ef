#include "Classes/HelperClasses/TextLookup.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Classes/GameState.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

using engine::Property;
using engine::settings;

namespace {

constexpr const char* kTranslations = "MultiLanguage.plist";

// The words, in the languages, that the loaded table was found to lack; each is named the first time only, since the
// same screens look the same words up again and again.
std::set<std::pair<std::string, int>> namedAsMissing;

// An array of texts, one a language.
bool isTranslation(const Property& entry) {
    return entry.kind == "array" && !entry.items.empty() &&
           std::ranges::all_of(entry.items, [](const Property& text) { return text.kind == "string"; });
}

// Why a table is no table of texts; empty if it is one.
std::string whatIsWrong(const Property& table) {
    if (table.items.empty()) return "it holds no texts";
    const auto wrong = std::ranges::find_if_not(table.items, isTranslation);
    return wrong == table.items.end() ? "" : "\"" + wrong->key + "\" is no list of texts";
}

void nameMissing(const std::string& key) {
    if (namedAsMissing.emplace(key, LanguageID).second) {
        engine::logProblem("No translation of \"%s\" into language %d", key.c_str(), LanguageID);
    }
}

}  // namespace

void loadTranslations() {
    namedAsMissing.clear();
    towerPositions = engine::loadPropertyList(kTranslations);
    const std::string wrong = towerPositions ? whatIsWrong(*towerPositions) : "";
    if (wrong.empty()) return;
    engine::logProblem("Damaged translation table \"%s\": %s", kTranslations, wrong.c_str());
    towerPositions.reset();  // So that its words are not named as well, at each lookup.
}

void chooseLanguage(int language) {
    LanguageID = language;
    settings().store("IsLocalAppLanguage", true);
    settings().store("MyMultiLanguageID", LanguageID);
}

bool restoreLanguage() {
    if (!settings().get<bool>("IsLocalAppLanguage")) return false;
    LanguageID = settings().get<int>("MyMultiLanguageID");
    return true;
}

const char* YorbMultiLanguageString(std::string key) {
    restoreLanguage();
    if (towerPositions) {
        const auto& texts = (*towerPositions)[key].items;
        if (LanguageID >= 0 && LanguageID < std::ssize(texts)) return texts[LanguageID].text.c_str();
        nameMissing(key);
    }
    static std::set<std::string> untranslated;
    return untranslated.insert(std::move(key)).first->c_str();
}
