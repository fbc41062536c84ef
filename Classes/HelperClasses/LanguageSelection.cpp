/*
 * Shows one button per language over a dimmer and acts on the tag of the button that is tapped.
 * The constructor raises isMultiLanguagePopupOpen, and a tap on anything but the dimmer lowers it.
 * Each button comes from addButton() and reports to Button_TouchMethod(), which either removes the
 * popup or stores the choice and goes on to the title screen.
 */
#include "Classes/HelperClasses/LanguageSelection.h"

#include "Classes/HelperClasses/TextLookup.h"
#include "Classes/Menus/MainScreen.h"

namespace {

// Both tags lie outside 0 to 10, which are indices into kButtons.
constexpr int kDimmerTag = 1000;
constexpr int kCloseTag = 1001;

struct LanguageButton {
    Point at;
    Language language;
};
// By tag, which is also the number of the button's picture.
constexpr std::array<LanguageButton, 11> kButtons{{
    {{269, 594}, kChinese},
    {{440, 594}, kFrench},
    {{605, 594}, kGerman},
    {{765, 594}, kSpanish},
    {{269, 393}, kRussian},
    {{440, 393}, kKorean},
    {{605, 393}, kJapanese},
    {{765, 393}, kDutch},
    {{269, 201}, kArabic},
    {kParked, kEnglish},
    {{440, 201}, kEnglish},
}};

}  // namespace

LanguageSelection::LanguageSelection() {
    isMultiLanguagePopupOpen = true;
    logNote("winSize.height====%f", size().height);
    createPanel();
    addButton("PopUp_Close.png", {880, 691}, kCloseTag, 10);
    // Entry 9 stands at kParked but keeps its number, so that entry 10 still gets Language_10.png.
    for (int tag = 0; tag < std::ssize(kButtons); ++tag) {
        addButton(numbered("Language_%d.png", tag), kButtons[tag].at, tag).setScale(0.6f);
    }
}

MenuItem& LanguageSelection::addButton(const std::string& picture, Point at, int tag, int z) {
    auto& menu = add<Menu>(z);
    menu.setPosition(at);
    return menu.addItem(picture, tag, [this](MenuItem& item) { Button_TouchMethod(item); });
}

// The dimmer is a button that does nothing, so no touch gets through to the title screen.
void LanguageSelection::createPanel() {
    MenuItem& dimmer = addButton("Complete_PopupBg.png", kCentre, kDimmerTag);
    dimmer.setScaleX(isIphone5 ? 1.3f : 1.2f);
    Sprite* panel = createSprite(dimmer, {.file = "PopUp_Box.png", .at = dimmer.size().centre(), .rotation = 90});
    if (isIphone5) panel->setScaleY(0.85f);
}

void LanguageSelection::touchEnded() { logNote("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y); }

void LanguageSelection::Button_TouchMethod(MenuItem& item) {
    if (item.tag() == kDimmerTag) return;
    isMultiLanguagePopupOpen = false;
    play("other button.mp3");
    if (item.tag() == kCloseTag) {
        removeFromParent();
    } else {
        // With the dimmer and the close button dealt with, the tag is an index: tag 4 stores
        // kRussian.
        chooseLanguage(kButtons[item.tag()].language);
        once(&LanguageSelection::navigate, 0.1f);
    }
}

void LanguageSelection::navigate() { stage().replaceScene(MainScreen::createScene()); }
