#pragma once

#include "Classes/Vocabulary.h"

/// The picture that shows for a moment at start-up, before the title screen.
class SplashActivity : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<SplashActivity>(); }
    SplashActivity();

private:
    void Navigate();
};
