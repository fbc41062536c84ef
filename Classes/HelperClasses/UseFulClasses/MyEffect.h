#pragma once

#include "Classes/Vocabulary.h"

/// Jelly effects. Each leaves the sprite at scale 1.
class MyEffect {
public:
    MyEffect() = delete;

    /// Squashes the sprite flat and springs it back.
    static void SmartJelly(Sprite& sprite, float backTime, float squashTime);
    /// Wobbles it in five steps, after a delay.
    static void ShakingJelly(Sprite& sprite, float step, float delay);
};
