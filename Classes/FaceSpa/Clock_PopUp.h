#pragma once

#include "Classes/Vocabulary.h"

/// The clock that ticks while the kitten waits, in the face spa and the back spa. It closes by itself.
class Clock_PopUp : public Layer {
public:
    Clock_PopUp();

private:
    void Close_PopUp();

    EffectId clockSoundId = 0;
};
