/*
 * Builds small scenes from nodes, draws them and checks either the pixel seen at a point or the
 * geometry that a node reports. Most scenes are plain coloured squares of 100 by 100, placed by
 * their centre, so an expected colour tells which node is in front. Further tests compare whole
 * frames, count the textures and nodes that the engine holds, measure labels and check the patches
 * that findInk() lays over a picture.
 */
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RenderTexture.h"
#include "tests/engine/EngineTest.h"

namespace {

using Scenes = EngineTest;

TEST_F(Scenes, ChildrenStartAtTheLowerLeftAndTurnClockwiseWithTheirParent) {
    Sprite& parent = square(kRed, {500, 400});
    const Sprite* child = createSprite(parent, plainPicture(kGreen, 10, 10), {50, 100});
    // The parent's lower left corner is at {450, 350}, and {50, 100} from there is {500, 450}. A
    // quarter turn clockwise takes that point from 50 above the parent's centre to 50 right of it.
    EXPECT_EQ(seen({500, 450}), kGreen);
    parent.setRotation(90);
    EXPECT_THAT(game.where(*child), IsNear(550, 400));
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    auto& inner = layer().add<Layer>();
    inner.setPosition({-155, 59});
    inner.setScale(0.73f);
    // The centre is {512, 384}, so x is -155 + 512 + 0.73 * (752 - 512) = 532.2.
    EXPECT_THAT(inner.toWorld().apply(Point{752, 382}), IsNear(532.2, 441.54));
    inner.setScale(0);
    // A scale of 0 cannot be undone, so even the point on which the layer has shrunk must not
    // count as inside it.
    EXPECT_FALSE(Rect::of(inner.size()).contains(inner.toLocal(inner.toWorld().origin)));
}

TEST_F(Scenes, DrawingGoesByZThenByArrival) {
    Sprite& red = square(kRed);
    square(kGreen);
    square(kBlue, kCentre, -1);
    EXPECT_EQ(seen(), kGreen);
    red.setZ(1);
    // Going to another z and back counts as a new arrival, which puts red in front of green. The
    // blue child at -1 is drawn behind its own parent.
    red.setZ(0);
    createSprite(red, plainPicture(kBlue), {50, 50}, -1);
    EXPECT_EQ(seen(), kRed);
}

TEST_F(Scenes, ABoxFollowsTurningMirroringAndThePictureButNotVisibility) {
    Sprite* sprite = createSprite(
        layer(),
        {.file = plainPicture(kRed, 40, 20), .at = {0, 0}, .scale = {-2, 1}, .anchor = {0, 0}, .hidden = true});
    EXPECT_EQ(sprite->box(), (Rect{-80, 0, 0, 20}));
    EXPECT_TRUE(sprite->contains({-80, 20}));
    sprite->setPicture(plainPicture(kRed, 10, 30));
    sprite->setRotation(90);
    // The new picture spans -20 to 0 across and 0 to 30 up. The turn makes that 0 to 30 across and
    // 0 to 20 up.
    EXPECT_THAT((Point{sprite->box().right, sprite->box().top}), IsNear(30, 20));
}

TEST_F(Scenes, ASpriteKeepsItsTextureWhenTheCacheIsEmptied) {
    const Sprite& sprite = square(kRed);
    ASSERT_EQ(seen(), kRed);
    textures().clear();
    // The file is spoilt as well, so a sprite that loaded its picture again could not come out
    // red.
    writeAsset(sprite.picture(), "gone");
    EXPECT_EQ(seen(), kRed);
}

TEST_F(Scenes, FadedAndTintedPicturesBlendAndOnlyAnOpaqueOneHidesWhatIsBehind) {
    square(kBlue);
    Sprite* cover = createSprite(layer(), {.file = plainPicture({}), .at = kCentre, .scale = 20, .opacity = 128});
    cover->setColour(kRed);
    // 128 parts of red over 127 parts of the blue behind.
    EXPECT_THAT(seen(), IsAbout(Colour{128, 0, 127}));
    cover->setOpacity(kOpaque);
    EXPECT_EQ(seen(), kRed);
}

TEST_F(Scenes, LeavingOutWhatASolidPictureHidesChangesNoPixel) {
    createSprite(layer(), "Splash.png", kCentre);
    createSprite(layer(), {.file = "1Char_Body.png", .at = {300.3f, 300.7f}, .scale = {-0.9f, 0.8f}});
    // Upright, on its side and aslant, since the edges of what is hidden run along the pixel rows
    // in the first two but not in the last.
    for (const float rotation : {0.0f, 90.0f, 30.0f}) {
        Sprite* panel =
            createSprite(layer(), {.file = "PopUp_Box.png", .at = kCentre, .scale = 0.7f, .rotation = rotation});
        const Image cut = game.look();
        panel->setOpacity(kOpaque - 1);  // No longer solid, and all but the same to look at.
        const Image whole = game.look();
        const auto alike = [](Pixel a, Pixel b) { return std::abs(a.red - b.red) + std::abs(a.green - b.green) < 12; };
        EXPECT_TRUE(std::ranges::equal(cut.pixels, whole.pixels, alike)) << rotation;
        panel->removeFromParent();
    }
}

TEST_F(Scenes, AProgressBarShowsItsShareFromItsStart) {
    for (const auto fills : {ProgressBar::Fills::Rightward, ProgressBar::Fills::Upward}) {
        auto& bar = layer().add<ProgressBar>(0, plainPicture(kRed), fills);
        bar.setPosition(kCentre);
        bar.run(fill(0.5f, 0, 50));
        game.wait(0.5f);
        // Upper left of the centre, which half a bar covers when it fills rightward but not when
        // it fills upward. The next point, lower right, is the reverse.
        EXPECT_EQ(seen(kCentre + Point{-20, 20}), fills == ProgressBar::Fills::Rightward ? kRed : kBlack);
        EXPECT_EQ(seen(kCentre + Point{20, -20}), fills == ProgressBar::Fills::Upward ? kRed : kBlack);
        bar.removeFromParent();
    }
}

TEST_F(Scenes, ARenderTextureCapturesWithoutAncestorsAndAnEraserClearsItsWholeSquare) {
    auto& moved = layer().add<Layer>();
    moved.setPosition({300, 0});
    const Sprite* model = createSprite(moved, plainPicture(kRed), {200, 600});
    square(kGreen, {200, 600});
    auto& canvas = layer().add<RenderTexture>(0, kDesignSize);
    canvas.setPosition(kCentre);
    canvas.capture({model});
    // On the screen the model stands at x 500, but the capture leaves out its parent's shift of
    // 300. The canvas is as large as the design and centred, so its points match the screen's.
    EXPECT_EQ(seen({200, 600}), kRed);

    Sprite eraser("Particles/star.png");
    eraser.setBlend(Blend::Erase);
    eraser.setPosition({200, 630});
    // A second capture draws onto the first, so the red stays wherever the eraser does not reach.
    canvas.capture({&eraser});
    EXPECT_EQ(seen({177, 607}), kGreen) << "the star's empty corner erases too";
    EXPECT_EQ(seen({200, 580}), kRed);
    canvas.clear();
    EXPECT_EQ(seen({200, 580}), kGreen);
}

TEST_F(Scenes, WhatTheEngineHoldsIsCountedUntilItIsLetGo) {
    const Texture::Holdings before = Texture::holdings();
    const std::size_t cached = textures().size();
    const std::size_t nodes = Node::count();
    Sprite& sprite = square(kRed, {10, 5});
    auto& canvas = layer().add<RenderTexture>(0, Size{20, 10});
    canvas.capture({&sprite});
    Texture::keepAllDrawings();
    const Texture::Holdings held = Texture::holdings();
    EXPECT_EQ(held.textures, before.textures + 2);
    // The square's picture and the canvas, at one Pixel for each point of their area.
    EXPECT_EQ(held.bytes, before.bytes + (100 * 100 + 20 * 10) * sizeof(Pixel));
    EXPECT_EQ(held.drawnInto, before.drawnInto + 1);
    EXPECT_EQ(held.keptDrawings, before.keptDrawings + 1);
    EXPECT_EQ(textures().size(), cached + 1);
    EXPECT_EQ(Node::count(), nodes + 2);

    Texture::forgetKeptDrawings();
    sprite.removeFromParent();
    canvas.removeFromParent();
    game.step();
    // This comes last, because the square's texture is in use until the sprite has gone.
    textures().dropUnused();
    EXPECT_EQ(Texture::holdings(), before);
    EXPECT_EQ(textures().size(), cached);
    EXPECT_EQ(Node::count(), nodes);
}

TEST_F(Scenes, LabelsJoinArabicLettersAndFindChineseOnes) {
    const auto width = [](const std::string& text) { return Label(text, "No Such Font", 28).size().width; };
    // The mark between the letters keeps them apart, and unjoined letters are wider. The font's
    // name is unknown, so a fallback has to supply the letters.
    EXPECT_LT(width("سسسس"), width("س\u200cس\u200cس\u200cس"));
    EXPECT_NEAR(width("选择头发"), 4 * 28, 8);
}

TEST(Ink, PatchesCoverEveryInkedPixelAndLittleElse) {
    Image frame = Image::blank(600, 500);
    for (int x = 20; x < 580; ++x) frame.at(x, 10) = frame.at(x, 480) = frame.at(x, x * 4 / 5) = {9, 9, 9, 9};
    const Ink ink = findInk(frame);
    float area = 0;
    for (const Rect& patch : ink.patches) area += patch.width() * patch.height();
    // One box around the three lines would be 560 by 471, or 263,760, far over the limit of
    // 100,000.
    EXPECT_LT(area, 600 * 500 / 3);
    for (int x = 20; x < 580; ++x) {
        for (const int row : {10, 480, x * 4 / 5}) {
            // Image rows count from the top and patches from the bottom: the middle of row 10 is
            // at 489.5. Being in exactly one patch means that no inked pixel is missed or covered
            // twice.
            const Point pixel{x + 0.5f, 499.5f - row};
            ASSERT_EQ(std::ranges::count_if(ink.patches, [&](const Rect& patch) { return patch.contains(pixel); }), 1);
        }
    }
}

}  // namespace
