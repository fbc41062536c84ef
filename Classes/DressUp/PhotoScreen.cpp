/*
 * Sets up a photo screen and its flash, a single hidden sprite that flashAt shows at a spot for
 * half a second; createFlash must run first, as flashSprite is null until then.
 */
#include "Classes/DressUp/PhotoScreen.h"

#include "Classes/HelperClasses/UseFulClasses/demoClass.h"

PhotoScreen::PhotoScreen(Activity activity, DressedPetLayer::Pose pose) : PetScreen(pose) {
    TouchActiveDelay(0);
    Which_Level = activity;
    if (!isMainScreen) demoClass::YorbPromotion_ShowHomeScreenPopup(false);
    hidePromotion();
    once(&PhotoScreen::EnabledKeyBack, 3);
}

void PhotoScreen::createFlash() { flashSprite = createSprite(*this, {.file = "Flash_img.png", .hidden = true}); }

void PhotoScreen::flashAt(Point at) { flashSprite->run(sequence(show(), place(at), wait(0.5f), hide())); }
