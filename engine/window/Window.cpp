#include "engine/window/Window.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool startVideo(Window::Kind kind) {
    const bool offscreen = kind == Window::Kind::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // EGL reports that there is no GL, where GLX would end the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // With no display SDL falls back to drawing unseen, unasked.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return offscreen || (driver != "offscreen" && driver != "dummy");
}

void askFor(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// A buffer that keeps what was shown need not be drawn again where nothing changed. Not every GL has one.
bool askToKeepFrames() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

/// What a window manager leaves free for windows, without its panels; or the whole display, where none says.
std::optional<ScreenBox> usableArea(int display) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
    return ScreenBox{area.x, area.y, area.w, area.h};
}

/// Long enough for a busy window manager to put borders on a new window, and short enough that the person playing has
/// not moved it by then.
constexpr Uint64 kBordersAwaitedMilliseconds = 3000;

}  // namespace

ScreenBox fitWindow(ScreenBox area, Borders borders, Size largest) {
    // In whole steps of the smallest size of the largest's shape, so that the shape is kept exactly.
    const int width = static_cast<int>(largest.width);
    const int height = static_cast<int>(largest.height);
    const int steps = std::gcd(width, height);
    const int across = width / steps;
    const int up = height / steps;
    const int room = std::min({steps, (area.width - borders.left - borders.right) / across,
                               (area.height - borders.top - borders.bottom) / up});
    const ScreenBox inside{0, 0, std::max(room, 1) * across, std::max(room, 1) * up};
    // The outer edge of the borders is centred.
    return {area.x + borders.left + (area.width - borders.left - inside.width - borders.right) / 2,
            area.y + borders.top + (area.height - borders.top - inside.height - borders.bottom) / 2, inside.width,
            inside.height};
}

std::unique_ptr<Window> Window::open(const std::string& title, Size size, const ContextAttributes& attributes,
                                     Kind kind) {
    std::unique_ptr<Window> window(new Window);
    if (!startVideo(kind)) {
        logProblem("No display to open a window on");
        return nullptr;
    }
    askFor(attributes);
    ScreenBox box{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                  static_cast<int>(size.height)};
    const bool onScreen = kind == Kind::OnScreen;
    // The first guess is that there are no borders, as there are none without a window manager.
    const std::optional<ScreenBox> area = onScreen ? usableArea(0) : std::nullopt;
    if (area) box = fitWindow(*area, {}, size);
    window->window_ =
        SDL_CreateWindow(title.c_str(), box.x, box.y, box.width, box.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window->window_ != nullptr) window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ != nullptr) {
        window->keepsFrames_ = askToKeepFrames();
        window->display_ = eglGetCurrentDisplay();
        window->surface_ = eglGetCurrentSurface(EGL_DRAW);
        if (onScreen) {
            window->largest_ = size;
            window->fitted_ = box;
            window->bordersAwaitedUntil_ = SDL_GetTicks64() + kBordersAwaitedMilliseconds;
            // A window manager that puts its borders on as it maps the window, which SDL waited for, has said so by
            // now.
            SDL_PumpEvents();
            window->fitWhenBordersKnown();
        }
        return window;
    }
    logProblem("No OpenGL ES 2: %s", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL takes a window to be the screen's size once it has asked for full screen, even where nothing granted it, and EGL
// asks the display.
Size Window::pixels() const {
    EGLint width = 0;
    EGLint height = 0;
    if (surface_ != EGL_NO_SURFACE && eglQuerySurface(display_, surface_, EGL_WIDTH, &width) == EGL_TRUE &&
        eglQuerySurface(display_, surface_, EGL_HEIGHT, &height) == EGL_TRUE) {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::fitWhenBordersKnown() {
    if (bordersAwaitedUntil_ == 0) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // A window manager may well move the window, but one that changes its size has chosen one.
    if (SDL_GetTicks64() > bordersAwaitedUntil_ || full || width != fitted_.width || height != fitted_.height) {
        bordersAwaitedUntil_ = 0;
        return;
    }
    Borders borders;
    if (SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0 ||
        borders == Borders{}) {
        return;
    }
    bordersAwaitedUntil_ = 0;
    const std::optional<ScreenBox> area = usableArea(SDL_GetWindowDisplayIndex(window_));
    if (!area) return;
    fitted_ = fitWindow(*area, borders, largest_);
    SDL_SetWindowSize(window_, fitted_.width, fitted_.height);
    SDL_SetWindowPosition(window_, fitted_.x, fitted_.y);
}

void Window::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logProblem("Cannot change to or from full screen: %s", SDL_GetError());
    }
}

bool Window::setIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = IMG_Load(picture.c_str());
    if (icon == nullptr) return false;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void Window::present() const { SDL_GL_SwapWindow(window_); }

bool Window::replaceContext() {
    loseContext();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        logProblem("No new OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    // As on a new surface, nothing of the old picture is left to show.
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// Deleting the current context leaves none current.
void Window::loseContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

}  // namespace engine
