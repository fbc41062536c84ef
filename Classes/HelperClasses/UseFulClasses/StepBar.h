#pragma once

#include "engine/widgets/ProgressBar.h"

/// The framed bar that shows how far a step has come.
class StepBar : public engine::Sprite {
public:
    explicit StepBar(engine::Point at)
        : Sprite("Common_ProgressBar_2.png"),
          progressBar(add<engine::ProgressBar>(0, "Common_ProgressBar_1.png", engine::ProgressBar::Fills::Rightward)) {
        setPosition(at);
        progressBar.setPosition({183, 30});
    }

    engine::ProgressBar& progressBar;
};
