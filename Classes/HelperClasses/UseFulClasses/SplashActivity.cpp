/*
 * Puts up one picture and, 0.2 seconds later, replaces its scene with MainScreen's.
 */
#include "Classes/HelperClasses/UseFulClasses/SplashActivity.h"

#include "Classes/Menus/MainScreen.h"

SplashActivity::SplashActivity() {
    createSprite(*this, "Splash.png", kCentre);
    once(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() { stage().replaceScene(MainScreen::createScene()); }
