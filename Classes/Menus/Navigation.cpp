#include "Classes/Menus/Navigation.h"

#include "Classes/Menus/LEvel_2.h"
#include "engine/render/TextureCache.h"

namespace {

std::unique_ptr<Scene> sceneOf(int activity) {
    switch (activity) {
        default: return nullptr;
    }
}

}  // namespace

void openChosenActivity() {
    if (auto scene = sceneOf(Which_Level)) stage().replaceScene(std::move(scene));
}

void openMap() { stage().replaceScene(LEvel_2::createScene()); }

void tidyUpAndOpenMap() {
    audio().stopAllEffects();
    textures().clear();
    openMap();
}
