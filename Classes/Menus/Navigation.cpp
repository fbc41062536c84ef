/*
 * Turns the number in Which_Level into a new scene and hands it to the stage, or builds the map
 * instead. The caller must set Which_Level before openChosenActivity, which takes no argument.
 */
#include "Classes/Menus/Navigation.h"

#include "Classes/Award/AwardView.h"
#include "Classes/BackSpa/Phase_2_Ston_View.h"
#include "Classes/Backdrop/Phase_7_backgroundView.h"
#include "Classes/DressUp/DressupView.h"
#include "Classes/FaceSpa/Phase_1.h"
#include "Classes/HairSpa/Phase_3.h"
#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/MakeUp/MakeUpView.h"
#include "Classes/Menus/LEvel_2.h"
#include "engine/render/TextureCache.h"

namespace {

// Builds the scene afresh on each call. A number without a case gives null, on which
// openChosenActivity leaves the present screen running.
std::unique_ptr<Scene> sceneOf(int activity) {
    switch (activity) {
        case kFaceSpa: return Phase_1::scene();
        case kBackSpa: return Phase_2_Ston_View::createScene();
        case kHairSpa: return Phase_3::scene();
        case kHairStyling: return Phase_6_Hair_Color::createScene();
        case kMakeUp: return MakeUpView::createScene();
        case kDressUp: return DressupView::scene();
        case kBackdrop: return Phase_7_backgroundView::scene();
        case kAward: return AwardView::scene();
        default: return nullptr;
    }
}

}  // namespace

void openChosenActivity() {
    auto scene = sceneOf(Which_Level);
    if (!scene) return;
    // An action of the scene first runs in the first frame in which the scene is the running one.
    scene->run(call([activity = Which_Level] { logNote("Opened activity %d", activity); }));
    // The stage takes ownership here, so the action had to be added before. It holds its own copy
    // of the number and logs that even if Which_Level changes meanwhile.
    stage().replaceScene(std::move(scene));
}

void openMap() {
    logNote("Opening the map");
    stage().replaceScene(LEvel_2::createScene());
}

void tidyUpAndOpenMap() {
    audio().stopAllEffects();
    // Comes before openMap, which builds the map's sprites straight away; clearing afterwards
    // would drop the new pictures from the cache.
    textures().clear();
    openMap();
}
