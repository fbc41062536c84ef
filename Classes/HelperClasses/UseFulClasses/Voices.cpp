/*
 * Plays spoken lines, either once per file name or after silencing the other effects.
 */
#include "Classes/HelperClasses/UseFulClasses/Voices.h"

#include <array>

#include "Classes/Vocabulary.h"

void OnceVoices::say(const std::string& file) {
    // The second member is true only for a name new to the set, so one insert both records and
    // decides.
    if (played.insert(file).second) play(file);
}

void interruptWith(const char* voice) {
    audio().stopAllEffects();
    if (voice != nullptr) play(voice);
}

void maybePraiseTheLook() {
    constexpr std::array kPraise{"AMAZING .mp3", "BEAUTIFUL .mp3", "AWESOME.mp3", "FANTASTIC .mp3", "GORGEOUS .mp3",
                                 "LOVELY .mp3",  "LOVELY .mp3",    "NICE 1.mp3",  "SUPERB .mp3",    "PERFECT.mp3"};
    if (coinFlip()) interruptWith(randomOf(kPraise));
}
