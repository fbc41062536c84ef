#pragma once

#include <fstream>

#include "Classes/HelperClasses/UseFulClasses/Staging.h"
#include "engine/widgets/RenderTexture.h"
#include "tests/GameTest.h"

/// An empty layer on the stage, and an asset folder of the test's own that starts as links to the game's.
class EngineTest : public GameTest {
protected:
    EngineTest() {
        const std::filesystem::path own = game.folder() / "assets";
        std::filesystem::create_directory(own);
        for (const auto& asset : std::filesystem::directory_iterator(game.assetFolder)) {
            std::filesystem::create_symlink(asset, own / asset.path().filename());
        }
        game.assetFolder = own;
        game.restart();
        stage().replaceScene(sceneWith<Layer>());
        game.step();
    }

    Node& layer() { return game.screen(); }

    void writeAsset(const std::string& name, const std::string& contents) {
        std::filesystem::remove(game.assetFolder / name);
        std::ofstream(game.assetFolder / name) << contents;
    }

    /// Makes an asset of one colour, and returns its name.
    std::string plainPicture(Colour colour, int width = 100, int height = 100) {
        std::string name = "plain" + std::to_string(++pictures) + ".png";
        savePng({width, height, Pixels(width * height, {colour.red, colour.green, colour.blue, 255})},
                game.assetFolder / name);
        return name;
    }

    Sprite& square(Colour colour, Point at = kCentre, int z = 0) {
        return *createSprite(layer(), plainPicture(colour), at, z);
    }

    /// The colour on screen at a point.
    Colour seen(Point at = kCentre) {
        const Pixel pixel = game.pixelAt(game.look(), at);
        return {pixel.red, pixel.green, pixel.blue};
    }

    static constexpr Colour kRed{255, 0, 0};
    static constexpr Colour kGreen{0, 255, 0};
    static constexpr Colour kBlue{0, 0, 255};
    static constexpr Colour kBlack{0, 0, 0};

private:
    int pictures = 0;
};

/// Copies a picture into a drawing whenever it is rendered: a pass of its own, made while the frame's is gathered.
class Copier : public Node {
public:
    Copier(const Sprite& model, RenderTexture& copy) : model_(model), copy_(copy) {}

protected:
    void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) const override { copy_.capture({&model_}); }

private:
    const Sprite& model_;
    RenderTexture& copy_;
};

MATCHER_P(IsAbout, colour, testing::PrintToString(colour)) {
    return std::abs(arg.red - colour.red) <= 2 && std::abs(arg.green - colour.green) <= 2 &&
           std::abs(arg.blue - colour.blue) <= 2;
}

MATCHER_P2(IsNear, x, y, "") { return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1; }
