#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Engine* current = nullptr;

/// The pictures that a frame meets, and after them those that are foreseen and still to decode.
std::vector<Texture*> withForeseen(std::vector<Texture*> undecoded) {
    std::ranges::copy(textures().foreseenUndecoded(), std::back_inserter(undecoded));
    return undecoded;
}

/// The scene rendered. The pictures that it shows for the first time are decoded all at once and side by side, with
/// those foreseen, before it is rendered again: one after another, as the renderer meets them, they would hold up the
/// change of a screen.
Renderer rendered(const Scene* scene, Size space, Size pixels) {
    Renderer renderer(space, pixels, Renderer::Decoding::HeldOff);
    if (scene == nullptr) return renderer;
    scene->render(renderer);
    const std::vector<Texture*> undecoded = renderer.undecoded();
    const std::vector<Texture*> toDecode = withForeseen(undecoded);
    if (!toDecode.empty()) Texture::decodeAll(toDecode);
    if (undecoded.empty()) return renderer;  // What it shows is as it was.
    Renderer again(space, pixels);
    scene->render(again);
    return again;
}

}  // namespace

Stage& stage() { return current->stage_; }
Audio& audio() { return current->platform_.audio; }
TextureCache& textures() { return current->textures_; }
ShaderCache& shaders() { return current->shaders_; }
Settings& settings() { return current->settings_; }
Host& host() { return current->platform_.host; }
std::filesystem::path assetPath(const std::string& name) { return current->platform_.assetFolder / name; }
std::filesystem::path writablePath(const std::string& name) { return current->platform_.writableFolder / name; }

Engine::Engine(Application& application, Platform platform)
    : application_(application), platform_(std::move(platform)), settings_(platform_.writableFolder / "settings.json") {
    current = this;
    if (!application_.start()) logProblem("The game did not start");
    stage_.step();
}

Engine::~Engine() {
    settings_.flushAtExit();
    current = nullptr;
}

bool Engine::running() { return current != nullptr; }

bool Engine::catchUp(FrameClock::Time now) {
    settings_.retryKept();  // Also while paused: another game may let the settings go at any time.
    const int frames = stage_.paused() ? 0 : clock_.framesDue(now);
    for (int frame = 0; frame < frames; ++frame) stage_.step();
    return frames > 0;
}

bool Engine::windowHasArea() const { return platform_.windowPixels.width > 0 && platform_.windowPixels.height > 0; }

Drawn Engine::draw() const {
    if (!windowHasArea()) {
        shown_.reset();
        return Drawn::Nothing;
    }
    // A frame in the background proves nothing: the context may still go before the game comes back.
    if (drawingsKept_ && !inBackground_ && context_.isCurrent()) {
        Texture::forgetKeptDrawings();  // The context lived through it.
        drawingsKept_ = false;
    }
    Renderer renderer = rendered(stage_.runningScene(), stage_.designSize(), platform_.windowPixels);
    // Told once while it lasts: every frame renders the scene anew.
    leftOutUnplaced_.tell(renderer);
    if (shown_ == renderer.sketch()) return Drawn::Nothing;
    const std::optional<Rect> changed =
        shown_ && platform_.windowKeepsFrames ? changedArea(*shown_, renderer.sketch()) : std::nullopt;
    if (changed) {
        renderer.finishOnWindow(*changed);
    } else {
        renderer.finishOnWindow();
    }
    shown_ = renderer.sketch();
    return changed ? Drawn::Part : Drawn::Whole;
}

void Engine::drawWhole() const {
    shown_.reset();
    draw();
}

void Engine::touch(TouchPhase phase, int finger, Point pixel) {
    const std::optional<Point> location = placeOf(pixel);
    if (!location) {
        // What the finger held is let go where it was last seen, but it can do nothing more.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) stage_.touch(TouchPhase::Cancelled, {finger});
        return;
    }
    stage_.touch(phase, {finger, *location});
}

// A host may pass a pixel that is not a finite number. Its point would carry that into every place that follows the
// finger, where no later touch could bring it back, so it has none; nor has a pixel so far out that its point is not
// finite, nor any pixel of a window of no area.
std::optional<Point> Engine::placeOf(Point pixel) const {
    if (!windowHasArea()) return std::nullopt;
    const Size window = platform_.windowPixels;
    const Size design = stage_.designSize();
    const Point place{pixel.x * design.width / window.width, design.height - pixel.y * design.height / window.height};
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) return std::nullopt;
    return place;
}

void Engine::surfaceReady(Size windowPixels) {
    resize(windowPixels);
    shown_.reset();  // A new surface shows nothing yet.
    if (context_.isCurrent()) return;
    logNote("The GL context is new: making every picture again");
    context_.mark();
    Texture::remakeAll();
    shaders_.remakeAll();
}

// Only the context that the drawings were made in can give copies of them: with none current, or another, they
// would read back blank over the good copies of an earlier pause, which must stay.
void Engine::enterBackground() {
    inBackground_ = true;
    application_.enterBackground();
    if (context_.isCurrent()) Texture::keepAllDrawings();
    drawingsKept_ = true;
    settings_.flushBeforeLeaving();
}

void Engine::enterForeground() {
    inBackground_ = false;
    clock_.restart();
    application_.enterForeground();
}

}  // namespace engine
