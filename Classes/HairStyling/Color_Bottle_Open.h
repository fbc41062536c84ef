/*
 * Stores the chosen bottle's number in Selected_ColorBottle and supplies both ways out of the
 * popup.
 */
#pragma once

#include "Classes/HelperClasses/UseFulClasses/ChoicePopup.h"

/// Hair styling's choice of five colours.
class Color_Bottle_Open : public ChoicePopup {
public:
    Color_Bottle_Open();

private:
    void choose(int bottle) override { Selected_ColorBottle = bottle; }
    void Remove_PopUp() override;
    void Close_PopUp() override;
};
