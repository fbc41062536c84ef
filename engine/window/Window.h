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
    /// Fills the screen, or goes back to the window it was. The new size comes as an ordinary resize.
    void toggleFullScreen();
    /// Shows a picture as the window's icon; false, and nothing changes, if it cannot be read.
    bool setIcon(const std::filesystem::path& picture);
    /// Shows what has been drawn.
    void present() const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
