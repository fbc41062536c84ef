#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// A resizable window with an OpenGL ES 2 context, for hosts that have none of their own.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// None if there is no display or no GL; the log says which.
    static std::unique_ptr<Window> open(const std::string& title, Size size, const ContextAttributes& attributes,
                                        Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size pixels() const;
    /// Does what was shown stay in the buffer that the next frame is drawn into?
    bool keepsFrames() const { return keepsFrames_; }
    /// Fills the screen, or goes back to the window it was. The new size comes as an ordinary resize.
    void toggleFullScreen();
    /// Shows a picture as the window's icon; false, and nothing changes, if it cannot be read.
    bool setIcon(const std::filesystem::path& picture);
    /// Shows what has been drawn.
    void present() const;
    /// Lets the GL context go, with all that was made in it, and makes a new one current, as a phone may do while
    /// an app is in the background. False if no new one could be had.
    bool replaceContext();
    /// Lets the GL context go, with all that was made in it, and leaves none current until the next replaceContext().
    void loseContext();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsFrames_ = false;
};

}  // namespace engine
