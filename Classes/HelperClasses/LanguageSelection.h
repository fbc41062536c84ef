#pragma once

#include "Classes/HelperClasses/UseFulClasses/Screen.h"
#include "engine/widgets/Menu.h"

/// The title screen's language popup. A choice is stored, and builds the title screen anew.
class LanguageSelection : public TouchLayer {
public:
    LanguageSelection();

private:
    MenuItem& addButton(const std::string& picture, Point at, int tag, int z = 0);
    void createPanel();
    void touchEnded() override;
    void Button_TouchMethod(MenuItem& item);
    void navigate();
};
