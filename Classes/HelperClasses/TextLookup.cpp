#include "Classes/HelperClasses/TextLookup.h"

#include <set>

#include "Classes/GameState.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

using engine::settings;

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
    }
    engine::logProblem("No translation of \"%s\" into language %d", key.c_str(), LanguageID);
    static std::set<std::string> untranslated;
    return untranslated.insert(std::move(key)).first->c_str();
}
