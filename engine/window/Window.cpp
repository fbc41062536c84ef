#include "engine/window/Window.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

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

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size, const ContextAttributes& attributes,
                                     Kind kind) {
    std::unique_ptr<Window> window(new Window);
    if (!startVideo(kind)) {
        logProblem("No display to open a window on");
        return nullptr;
    }
    askFor(attributes);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window->window_ != nullptr) window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ != nullptr) {
        window->keepsFrames_ = askToKeepFrames();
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

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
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
