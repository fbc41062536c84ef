#include "Classes/HelperClasses/UseFulClasses/Staging.h"

Sprite* createSprite(Node& parent, const Picture& picture) {
    auto& sprite = parent.add<Sprite>(picture.z, picture.file);
    sprite.setPosition(picture.at);
    sprite.setScale(picture.scale);
    sprite.setAnchor(picture.anchor);
    sprite.setRotation(picture.rotation);
    sprite.setOpacity(picture.opacity);
    sprite.setFlipped(picture.flipped);
    sprite.setVisible(!picture.hidden);
    return &sprite;
}

std::string numbered(std::string_view family, int number) {
    return std::string(family).replace(family.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> allNumbered(std::string_view family, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(numbered(family, number));
    return names;
}
