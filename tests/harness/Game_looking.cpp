/*
 * Answers questions about the running screen in two ways: from its tree of nodes, and from the
 * pixels of the window. Lookups by picture prefer the front-most sprite in view and give its
 * middle in the screen's own space, which the touch methods take. Frames are drawn whole and read
 * back without a step, so game time stands still meanwhile. The frame checks hook into onFrame and
 * compare what the engine chose to draw with a whole drawing.
 */
#include "engine/render/Renderer.h"
#include "tests/harness/Game.h"

namespace harness {

// Looked up anew at each call, since a change of scene replaces it. There must be a running scene,
// with the screen's layer as its first child.
Node& Game::screen() const { return *stage().runningScene()->children().front(); }

std::vector<Sprite*> Game::sprites(const std::string& picture) const {
    std::vector<Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* each) { return each->picture() != picture; });
    return found;
}

Sprite& Game::sprite(const std::string& picture) const {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw std::runtime_error("no sprite shows " + picture);
    // The list runs back to front, so a search from its end meets the front-most first.
    const auto seen = std::find_if(found.rbegin(), found.rend(), [](const Sprite* each) { return inView(*each); });
    return seen == found.rend() ? *found.back() : **seen;
}

bool Game::inView(const Node& node) {
    // The box is in the space of the design size; a node scaled to nothing has an empty overlap
    // and so is not in view.
    const Rect box = node.toWorld().apply(Rect::of(node.size()));
    return node.shown() && node.opacity() > 0 && !box.overlap(Rect::of(stage().designSize())).empty();
}

int Game::countInView(const std::string& picture) const {
    const std::vector<Sprite*> found = sprites(picture);
    return static_cast<int>(
        std::count_if(found.begin(), found.end(), [](const Sprite* each) { return inView(*each); }));
}

Point Game::where(const Node& node) const { return screen().toLocal(node.toWorld().apply(node.size().centre())); }

Point Game::where(const std::string& picture) const {
    // sprite() falls back on one that is out of view, so without this check a tap could aim at a
    // picture that does not show.
    if (!sees(picture)) throw std::runtime_error(picture + " is not in view");
    return where(sprite(picture));
}

Image Game::look() const {
    engine_->drawWhole();
    return readWindow(kWindow);
}

Image Game::lookAtOnly(const Node* shown) const {
    std::vector<std::pair<Node*, bool>> before;
    for (const auto& child : screen().children()) {
        before.emplace_back(child.get(), child->visible());
        // A null pointer matches no child and hides them all. Just the direct children are
        // compared, so a node from deeper in the tree would hide them all too.
        child->setVisible(child.get() == shown);
    }
    Image frame = look();
    for (auto [node, visible] : before) node->setVisible(visible);
    return frame;
}

int Game::inkInCommon(const std::vector<const Node*>& nodes) const {
    const Image bare = lookAtOnly(nullptr);
    std::vector<int> covering(bare.pixels.size());
    for (const Node* node : nodes) {
        const Image alone = lookAtOnly(node);
        // Ink is a difference from the bare frame, so pixels in the background's own colour do not
        // count. A pixel changed by two of three nodes gets a 2 here and adds one to the result.
        for (std::size_t at = 0; at < bare.pixels.size(); ++at) covering[at] += alone.pixels[at] != bare.pixels[at];
    }
    return static_cast<int>(std::count_if(covering.begin(), covering.end(), [](int times) { return times > 1; }));
}

Pixel Game::pixelAt(const Image& frame, Point at) const {
    const Point pixel = toPixel(at);
    // Rows lie one after another: pixel (3.7, 2.9) of a frame 1280 wide is cut to (3, 2), which is
    // at 2 * 1280 + 3 = 2563.
    return frame.pixels.at(static_cast<std::size_t>(pixel.y) * frame.width + static_cast<std::size_t>(pixel.x));
}

void Game::checkEveryFrame() {
    onFrame = [this] {
        stage().step();
        drawAndCheck();
    };
}

void Game::drawEveryFrame() {
    onFrame = [this] {
        stage().step();
        engine_->draw();
    };
}

void Game::drawAndCheck() {
    if (engine_->draw() != Drawn::Whole) checkFrame();
}

void Game::checkFrame() {
    // Must be read before drawWhole() paints over it.
    const Image shown = readWindow(kWindow);
    engine_->drawWhole();
    const Image whole = readWindow(kWindow);
    if (shown.pixels == whole.pixels) return;
    savePng(shown, VELMORINE_BUILD_FOLDER "/screens/spared.png");
    savePng(whole, VELMORINE_BUILD_FOLDER "/screens/whole.png");
    throw std::runtime_error("a frame that was spared, or drawn in part, differs from drawing it whole, at " +
                             std::to_string(seconds()) + " s");
}

void Game::screenshot(const std::string& name) const {
    savePng(look(), VELMORINE_BUILD_FOLDER "/screens/" + name + ".png");
}

}  // namespace harness
