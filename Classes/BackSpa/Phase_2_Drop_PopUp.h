#pragma once

#include "Classes/HelperClasses/UseFulClasses/ChoicePopup.h"

/// The back spa's choice of three gels.
class Phase_2_Drop_PopUp : public ChoicePopup {
public:
    Phase_2_Drop_PopUp();

    /// Closes without a choice, taking no more taps meanwhile.
    void closeByBackKey();

private:
    void choose(int bottle) override { Selected_DropColor = bottle; }
    void Remove_PopUp() override;
    void Close_PopUp() override;
};
