/*
 * Turns Picture rows into sprites owned by their parent node, changes groups of them together, and
 * builds numbered file names.
 */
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

Sprites createSprites(Node& parent, Picture picture, std::span<const Point> places) {
    Sprites sprites;
    for (const Point place : places) {
        // The picture is this function's own copy, so changing its place leaves the caller's row
        // alone.
        picture.at = place;
        sprites.push_back(createSprite(parent, picture));
    }
    return sprites;
}

void setAllVisible(const Sprites& sprites, bool visible) {
    for (Sprite* sprite : sprites) sprite->setVisible(visible);
}

void setAllOpacities(const Sprites& sprites, int opacity) {
    for (Sprite* sprite : sprites) sprite->setOpacity(opacity);
}

std::string numbered(std::string_view family, int number) {
    // Fills only the first %d, so a family with two numbers takes two nested calls. Without a %d,
    // find gives npos and replace throws std::out_of_range.
    return std::string(family).replace(family.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> allNumbered(std::string_view family, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(numbered(family, number));
    return names;
}
