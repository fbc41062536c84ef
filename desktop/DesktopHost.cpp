/*
 * Drives the game on SDL: each round of the loop in run() handles the waiting events and then,
 * unless the window is minimised, sends the gathered moves, steps the engine, draws and sleeps
 * until the next frame. Mouse and finger events go to fingers_, whose sink clamps each point to
 * the window and hands it to the engine. The engine exists only while run() is at work, and the
 * handlers use it unchecked.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "Classes/HostCalls.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace desktop {

using namespace engine;

namespace {

// Fingers keeps the mouse and real fingers in one map, so this must differ from SDL's finger ids.
constexpr Fingers::Device kMouse = -1;

Point pixelAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// SDL gives a finger's place in shares of the size that it takes the window to have, which is not the real one where
// full screen was asked for and not granted.
Point fingerPixel(const SDL_TouchFingerEvent& finger, Size window) {
    SDL_Window* touched = SDL_GetWindowFromID(finger.windowID);
    int width = 0;
    int height = 0;
    // A null window leaves 0 by 0, and the caller's size is used instead. In a window of 1280 by
    // 768, a finger at 0.5, 0.25 is at pixel 640, 192.
    if (touched != nullptr) SDL_GetWindowSize(touched, &width, &height);
    if (width > 0 && height > 0) window = {static_cast<float>(width), static_cast<float>(height)};
    return {finger.x * window.width, finger.y * window.height};
}

}  // namespace

DesktopHost::DesktopHost(Window& window, std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : window_(window),
      assetFolder_(std::move(assetFolder)),
      writableFolder_(std::move(writableFolder)),
      fingers_([this](TouchPhase phase, int finger, Point pixel) { engine_->touch(phase, finger, inside(pixel)); }) {}

void DesktopHost::run(Application& application) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Or a real finger would count twice.
    SDL_StopTextInput();
    const std::unique_ptr<Audio> mixer = makeMixer();
    engine_.emplace(application,
                    Platform{*this, *mixer, assetFolder_, writableFolder_, window_.pixels(), window_.keepsFrames()});
    showFrame();
    logNote("On screen");
    while (!closing_) {
        SDL_Event event;
        // Without frames to pace it the loop would spin, so it blocks here for an event. If that
        // restores the window, a frame is played in the same round.
        if (minimised_ && SDL_WaitEvent(&event) == 1) handle(event);
        while (SDL_PollEvent(&event) == 1) handle(event);
        window_.fitWhenBordersKnown();
        if (!minimised_) playFrame();
    }
    // The engine holds the mixer by reference, and as a member it would outlive that local.
    engine_.reset();
}

// A frame that would look just like the last is neither drawn nor shown.
void DesktopHost::playFrame() {
    // Before the steps, so that they work with where the fingers are now.
    fingers_.sendMoves();
    engine_->catchUp(std::chrono::steady_clock::now());
    if (engine_->draw() != Drawn::Nothing) window_.present();
    std::this_thread::sleep_until(engine_->nextFrame());
}

void DesktopHost::showFrame() {
    engine_->drawWhole();
    window_.present();
}

void DesktopHost::call(const HostCall& call) {
    const std::string_view method = call.method;
    logNote("Host: %s(%s)", call.method, call.argument.value_or("").c_str());
    // Only a flag, as the call may come from inside an engine step: the round is finished before
    // the engine goes.
    if (method == "getInstance") closing_ = true;
    if (method.starts_with("multitouch")) fingers_.setMultiTouch(method == "multitouchon");
    if (method == "SaveImageAndroidJNI") {
        logNote("The picture is at %s", (writableFolder_ / call.argument.value_or("")).c_str());
        onSharingDone();
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closing_ = true;
    // On release, so that a held key, which repeats only its press, counts once.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) engine_->keyReleased(kBackKey);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        fingers_.liftAll();  // The picture moves under a held finger.
        window_.toggleFullScreen();
        engine_->resize(window_.pixels());  // Where nothing grants it, no size changes, though SDL says one did.
    }
    if (event.type == SDL_WINDOWEVENT) handleWindow(event.window.event);
    handlePointer(event);
}

void DesktopHost::handlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) fingers_.down(kMouse, pixelAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) fingers_.up(kMouse);
            return;
        // Motion without the left button comes here too; Fingers drops it, as kMouse is not down
        // then.
        case SDL_MOUSEMOTION: return fingers_.move(kMouse, pixelAt(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return fingers_.down(event.tfinger.fingerId, fingerPixel(event.tfinger, window_.pixels()));
        case SDL_FINGERMOTION:
            return fingers_.move(event.tfinger.fingerId, fingerPixel(event.tfinger, window_.pixels()));
        case SDL_FINGERUP: return fingers_.up(event.tfinger.fingerId);
        default: return;
    }
}

void DesktopHost::handleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return engine_->resize(window_.pixels());
        case SDL_WINDOWEVENT_EXPOSED: return engine_->forgetWhatIsShown();
        case SDL_WINDOWEVENT_FOCUS_LOST: return fingers_.liftAll();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
        default: return;
    }
}

void DesktopHost::setMinimised(bool minimised) {
    // SDL can tell of one change twice, as minimised and hidden. Only a real change goes on, so
    // the engine's two calls take turns.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        // While the game is still in the foreground, so that no touch is held across the pause.
        fingers_.liftAll();
        engine_->enterBackground();
    } else {
        engine_->enterForeground();
        engine_->forgetWhatIsShown();
    }
}

// A mouse can be dragged out of the window, which a finger cannot.
Point DesktopHost::inside(Point pixel) const {
    const Size window = window_.pixels();
    return {std::clamp(pixel.x, 0.0f, window.width), std::clamp(pixel.y, 0.0f, window.height)};
}

}  // namespace desktop
