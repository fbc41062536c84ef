#pragma once

// Putting pictures where they belong.

#include <span>
#include <string_view>

#include "Classes/GameState.h"
#include "Classes/Vocabulary.h"

inline constexpr Size kDesignSize{1024, 768};
inline constexpr Point kCentre = kDesignSize.centre();
/// Far off screen, where no box meets anything.
inline constexpr Point kParked{100000, 100000};

/// The screen factors. The engine stretches the design space over any window, so both are always 1, and every place
/// and scale in the game is written as it stands.
inline constexpr float POSX = kDesignSize.width / 1024;
inline constexpr float POSY = kDesignSize.height / 768;

/// A control's place when it is docked at an edge of the wide screen.
inline Point leftEdge(Point point) { return {point.x - static_cast<float>(I5_PosX), point.y}; }
inline Point rightEdge(Point point) { return {point.x + static_cast<float>(I5_PosX), point.y}; }

// A tool button's opacity.
inline constexpr int kLive = 255;
inline constexpr int kIdle = 100;

/// One row of a layout table.
struct Picture {
    std::string file;
    Point at = kParked;
    int z = 0;
    Scale scale{POSX, POSY};
    Point anchor{0.5f, 0.5f};
    float rotation = 0;
    int opacity = kOpaque;
    bool flipped = false;
    bool hidden = false;
};

using Sprites = std::vector<Sprite*>;

/// Adds a picture to a node. The node owns it; the pointer is for keeping.
Sprite* createSprite(Node& parent, const Picture& picture);
inline Sprite* createSprite(Node& parent, const std::string& file, Point at, int z = 0) {
    return createSprite(parent, {.file = file, .at = at, .z = z});
}
/// Adds a copy of the picture at each of the places.
Sprites createSprites(Node& parent, Picture picture, std::span<const Point> places);

void setAllVisible(const Sprites& sprites, bool visible);
void setAllOpacities(const Sprites& sprites, int opacity);

/// The name of one picture of a family: numbered("lvl_%d.png", 3) is "lvl_3.png".
std::string numbered(std::string_view family, int number);
/// The names numbered 1 to count.
std::vector<std::string> allNumbered(std::string_view family, int count);
