/*
 * Starts each effect as one sequence of absolute scales, without first stopping the actions that
 * already run on the sprite.
 */
#include "Classes/HelperClasses/UseFulClasses/MyEffect.h"

void MyEffect::SmartJelly(Sprite& sprite, float backTime, float squashTime) {
    sprite.run(sequence(scaleTo(squashTime, {1, 0.4f}), scaleTo(backTime, 1, Ease::BackOut)));
}

void MyEffect::ShakingJelly(Sprite& sprite, float step, float delay) {
    const Action tall = scaleTo(step, {1, 1.2f});
    sprite.run(sequence(wait(delay), scaleTo(step, 1.2f), tall, scaleTo(step, {1.2f, 1}), tall, scaleTo(step, 1)));
}
