#pragma once

#include "desktop/Fingers.h"
#include "engine/Engine.h"
#include "engine/window/Window.h"

union SDL_Event;

namespace desktop {

/// Runs a game in a window, and answers its host calls without Java.
class DesktopHost final : public engine::Host {
public:
    DesktopHost(engine::Window& window, std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    /// Plays until the window is closed, or the game asks to be.
    void run(engine::Application& application);
    void call(const engine::HostCall& call) override;

private:
    void playFrame();
    void showFrame();
    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleWindow(int change);
    void setMinimised(bool minimised);
    engine::Point inside(engine::Point pixel) const;

    engine::Window& window_;
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
    std::optional<engine::Engine> engine_;
    Fingers fingers_;
    bool closing_ = false;
    bool minimised_ = false;
};

}  // namespace desktop
