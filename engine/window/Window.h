#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// A box on a screen in its pixels, counted from its top left corner.
struct ScreenBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenBox&) const = default;
};

/// The pixels that a window manager's borders add on each side of a window: most often a title bar on top.
struct Borders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Borders&) const = default;
};

/// The inside of a window that, with its borders, lies in the area, centred: as large as fits, up to the largest, and
/// of just the largest's shape, which the picture is stretched to.
ScreenBox fitWindow(ScreenBox area, Borders borders, Size largest);

/// A resizable window with an OpenGL ES 2 context, for hosts that have none of their own.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// None if there is no display or no GL; the log says which. On screen, the size is the largest: the window is
    /// as large as fits on the screen, borders included, in its shape.
    static std::unique_ptr<Window> open(const std::string& title, Size size, const ContextAttributes& attributes,
                                        Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawing surface's real size, which a window may not have been given when it asked for full screen.
    Size pixels() const;
    /// Does what was shown stay in the buffer that the next frame is drawn into?
    bool keepsFrames() const { return keepsFrames_; }
    /// Fills the screen, or goes back to the window it was. The new size comes as an ordinary resize.
    void toggleFullScreen();
    /// Shows a picture as the window's icon; false, and nothing changes, if it cannot be read.
    bool setIcon(const std::filesystem::path& picture);
    /// A window manager tells how wide its borders are only once the window is on the screen, and a slow one only
    /// after it has been drawn. For a few seconds from opening, this fits the window again as soon as they are known,
    /// unless it is full screen or has been resized by then; and then never again. It costs nothing to call often.
    void fitWhenBordersKnown();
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
    /// The EGL display and surface that it draws on.
    void* display_ = nullptr;
    void* surface_ = nullptr;
    Size largest_;
    /// What it was fitted to last, and until when it waits for borders; after that it is left as it is.
    ScreenBox fitted_;
    std::uint64_t bordersAwaitedUntil_ = 0;
    void* context_ = nullptr;
    bool keepsFrames_ = false;
};

}  // namespace engine
