/*
 * Wraps node changes and sounds as actions that do their work when begun on a node.
 */
#include "Classes/HelperClasses/UseFulClasses/CustomActions.h"

namespace {

bool finished(Playhead& /*playhead*/) { return true; }

}  // namespace

Action QeltSoundAction(const std::string& soundFile, float duration, Playback loopFlag) {
    return {[=](Node& node) {
        // Played when the action begins, not when it is built, so each run stops the effect it
        // started itself.
        const EffectId soundId = audio().playEffect(soundFile, loopFlag);
        return sequence(wait(duration), call([soundId] { audio().stopEffect(soundId); })).begin(node);
    }};
}

Action QeltTagChange(int newTag) {
    return {[newTag](Node& node) {
        node.setTag(newTag);
        return finished;
    }};
}

Action QeltZorderLocal(int newZOrder) {
    return {[newZOrder](Node& node) {
        node.setZ(newZOrder);
        return finished;
    }};
}
