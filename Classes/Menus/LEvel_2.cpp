/*
 * Shows a sideways map with an icon for each activity, and opens an activity when a finger lifts
 * over its icon. The icons move with the map, so touches are converted to map coordinates before
 * they are tested. OpenSelectedLevel records the choice in Which_Level and plays the feedback;
 * half a second later Open_Level saves the scroll position and changes the scene. FirstTime_Scroll
 * and Lyr_PositionX carry over to the next map, which opens where this one was left.
 */
#include "Classes/Menus/LEvel_2.h"

#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/HostCalls.h"
#include "Classes/Menus/MainScreen.h"
#include "Classes/Menus/Navigation.h"

namespace {

// This screen is not squeezed, so what should look round is stretched upward instead.
constexpr Scale kIconScale{1, 1.2f};
constexpr Scale kRateScale{1.1f, 1.3f};
constexpr Scale kPressed{0.9f, 1.1f};

// Map coordinates in activity order: activity 3 sits at index 2, {668, 52}. A new activity needs
// its entry here, at the matching index.
constexpr std::array<Point, 8> kIconPlaces{
    {{362, 389}, {630, 322}, {668, 52}, {982, 133}, {1151, 102}, {1307, 390}, {1488, 303}, {1840, 164}}};

Picture tree(Point at, float scale) {
    return {.file = "lvl_tree.png", .at = at, .scale = scale, .anchor = {0.5f, 0.15f}};
}

Picture house(int number, Point at) { return {numbered("lvl_house%d.png", number), at}; }

std::vector<Picture> scenery() {
    return {{"lvl_bg1.png", kCentre}, {"lvl_bg2.png", {1535.012f, 385.2227f}},
            tree({-17, 475}, 1),      tree({318, 441}, 1),
            tree({795, 464}, 0.8f),   tree({206, 17}, 0.8f),
            house(2, {588, 531}),     tree({1246, 475}, 0.8f),
            house(4, {1035, 412}),    tree({1299, 87}, 0.8f),
            house(5, {1492, 541}),    tree({1750, 471}, 0.8f),
            house(7, {1872, 370}),    house(6, {1619, 202}),
            house(3, {442, 170}),     tree({725, 92}, 1),
            house(1, {152, 384})};
}

}  // namespace

LEvel_2::LEvel_2() {
    // Touch stays off until SetTouch. On the first visit that is 3.5 seconds from now, 1 before
    // the glide and 2.5 from its start; on later visits it is 1 second.
    touchOff();
    audio().stopMusic();
    audio().playMusic("level screen.mp3");
    audio().setMusicVolume(isPlayBackground ? 1 : 0);
    createVillage();
    if (FirstTime_Scroll) {
        mapLayer->setX(-1000);
        once(&LEvel_2::First_Time_Scroll, 1);
    } else {
        First_Time_Scroll();
    }
    // A sprite of scale 0 serves as a three-second clock through busy(). On a later visit touch
    // returns after one second, so for about two more only the icons respond.
    guardSprite = createSprite(*this, {.file = "lvl_bg1.png", .at = kCentre, .scale = 0});
    guardSprite->run(wait(3));
    // The two buttons belong to the screen and not to mapLayer, so they stay put while the map is
    // dragged.
    backButton = createSprite(*this, {.file = "Back.png", .at = {80, 700}, .z = 20, .scale = kIconScale});
    rateButton =
        createSprite(*this, {.file = "GameOver/BtnRateus.png", .at = {950, 685}, .z = 20, .scale = kRateScale});
    once(&LEvel_2::EnabledKeyBack, 1);
}

void LEvel_2::createVillage() {
    mapLayer = &add<Layer>();
    Plist_lvl = &mapLayer->add<ParticleSetup>(200);
    for (const Picture& picture : scenery()) createSprite(*mapLayer, picture);
    // Icons are looked up as levelIcons[activity - 1], which holds only while this loop starts at
    // 1 and adds them in order.
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        const Picture icon{
            .file = numbered("lvl_%d.png", activity), .at = kIconPlaces[activity - 1], .scale = kIconScale};
        levelIcons.push_back(createSprite(*mapLayer, icon));
    }
}

void LEvel_2::First_Time_Scroll() {
    if (FirstTime_Scroll) {
        FirstTime_Scroll = false;
        // The glide takes 2 seconds and touch returns after 2.5, so a drag cannot pull against the
        // movement.
        mapLayer->run(moveTo(2, {0, 0}));
        once(&LEvel_2::SetTouch, 2.5f);
    } else {
        mapLayer->setX(static_cast<float>(Lyr_PositionX));
        once(&LEvel_2::SetTouch, 1);
    }
}

void LEvel_2::touchBegan() {
    if (guardSprite->busy()) return;
    if (touches(*backButton)) {
        goBackToTitle();
    } else if (touches(*rateButton)) {
        openStore();
    } else {
        isDragging = true;
        // Keeps the distance between finger and map, so the map does not jump to the finger.
        // Finger at 700 and map at -300 give 1000; moving to 650 then puts the map at -350.
        dragOffset = touchPoint.x - mapLayer->position().x;
    }
}

void LEvel_2::touchMoved() {
    // At 0 the left half of the map shows, at minus one screen width the right half; the clamp
    // keeps its edges from being pulled into view.
    if (isDragging) mapLayer->setX(std::clamp(touchPoint.x - dragOffset, -kDesignSize.width, 0.0f));
}

void LEvel_2::touchEnded() {
    // Has to come before the loop, because it brings mapTouchPoint up to date.
    letGo();
    for (int activity = kFaceSpa; activity <= kAward; ++activity) {
        if (levelIcons[activity - 1]->contains(mapTouchPoint)) OpenSelectedLevel(activity);
    }
}

// A palm resting on the map chooses nothing.
void LEvel_2::touchCancelled() { letGo(); }

void LEvel_2::letGo() {
    // With the map at -600, a touch at x 500 is at 1100 on the map.
    mapTouchPoint = touchPoint - mapLayer->position();
    logNote("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    isDragging = false;
}

void LEvel_2::goBackToTitle() {
    play("other button.mp3");
    touchOff();
    Which_Level = kNoActivity;
    backButton->run(pulse(0.2f, kPressed, kIconScale));
    demoClass::YorbPromotion_HideMoreButton();
    stage().replaceScene(MainScreen::createScene());
}

void LEvel_2::openStore() {
    play("other button.mp3");
    demoClass::YorbPromotion_HideMoreButton();
    taketoRateAppURLJNI();
    rateButton->run(pulse(0.2f, kPressed, kRateScale));
}

void LEvel_2::OpenSelectedLevel(int activity) {
    demoClass::YorbPromotion_HideMoreButton();
    // No further touch can replace Which_Level in the half second before Open_Level reads it.
    touchOff();
    // The particles are a child of mapLayer, so they take the map's coordinates and not the
    // screen's.
    Plist_lvl->ResetParticle(kToolDone, mapTouchPoint, 0.1f);
    levelIcons[activity - 1]->run(pulse(0.2f, kPressed, kIconScale));
    Which_Level = activity;
    logNote("whichItem=%d", Which_Level);
    once(&LEvel_2::Open_Level, 0.5f);
}

void LEvel_2::Open_Level() {
    demoClass::YorbPromotion_HideMoreButton();
    FirstTime_Scroll = false;
    // The cast drops the fraction, so -412.8 is restored as -412.
    Lyr_PositionX = static_cast<int>(mapLayer->position().x);
    audio().stopAllEffects();
    touchOff();
    openChosenActivity();
}
