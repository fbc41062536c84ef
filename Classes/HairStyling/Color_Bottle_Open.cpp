/*
 * Opens the colour popup, raises the flag that says it is up, and handles leaving with or without
 * a colour.
 */
#include "Classes/HairStyling/Color_Bottle_Open.h"

#include "Classes/HairStyling/Phase_6_Hair_Color.h"
#include "Classes/HelperClasses/TextLookup.h"
#include "engine/text/Label.h"

Color_Bottle_Open::Color_Bottle_Open()
    : ChoicePopup({.panel = {"p6_Panel2.png", {572, 377}},
                   .closeAt = {877, 518},
                   .bottles = "p6_color_Bottle_%d.png",
                   .bottlePlaces = {{336, 360}, {455, 360}, {576, 360}, {696, 360}, {816, 360}},
                   .hintAt = {624, 290},
                   .hintDelay = 1.3f,
                   .deafFor = 1}) {
    isColorBotttle_Popup = true;
    auto& title = add<Label>(0, YorbMultiLanguageString("Choose Hair Color"), kLabelFont, 30.0f);
    title.setPosition({572, 514});
    title.setColour({107, 58, 91});
    play("Pick your favourite color.mp3");
    play("pop up open.mp3");
}

void Color_Bottle_Open::Remove_PopUp() {
    // The parent has to hear of the choice before leave() takes the popup away from it. The cast
    // throws if the parent is another screen.
    if (Which_Level == kHairStyling) dynamic_cast<Phase_6_Hair_Color&>(*parent()).Change_ColorBottle();
    Close_PopUp();
}

void Color_Bottle_Open::Close_PopUp() {
    // Phase_6_Hair_Color relies on its popup pointer only while this is set.
    isColorBotttle_Popup = false;
    leave();
}
