#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Host.h"
#include "engine/render/ContextMark.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"

namespace engine {

/// What a host gives the engine to work with. The host and the audio must outlive the engine.
struct Platform {
    Host& host;
    Audio& audio;
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
    Size windowPixels;
    /// Does the window still hold the last frame when the next is drawn? Then only what changed is drawn again.
    bool windowKeepsFrames = false;
};

/// What a frame's drawing did.
enum class Drawn {
    Nothing,  ///< The window shows it already.
    Part,     ///< Only where it changed.
    Whole,
};

/// The engine, as a host sees it. One exists at a time, on the thread whose GL context it draws with; while it does,
/// stage(), audio(), textures(), shaders(), settings() and host() are its own.
class Engine {
public:
    /// Starts the application and brings its first scene on.
    Engine(Application& application, Platform platform);
    /// Flushes the settings.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Is there an engine?
    static bool running();

    /// Steps the stage by as many frames as have fallen due; true if there was any. Settings that another game kept
    /// this one from storing are tried again, about once a second.
    bool catchUp(FrameClock::Time now);
    FrameClock::Time nextFrame() const { return clock_.nextFrame(); }
    /// Draws the running scene over the window: not at all if the window shows it already or has no area, and only
    /// where it changed if the window keeps its frames.
    Drawn draw() const;
    /// Draws it whatever the window shows.
    void drawWhole() const;
    /// What the window showed is lost, or was never shown: the next draw draws everything.
    void forgetWhatIsShown() { shown_.reset(); }
    void resize(Size windowPixels) { platform_.windowPixels = windowPixels; }
    /// The host has a surface to draw on again, perhaps in a new GL context, as a phone's app has when it comes back
    /// from the background. Takes the size and, if the context is new, makes every picture, label, shader and drawing
    /// again in it, as they were.
    void surfaceReady(Size windowPixels);

    /// The pixel is counted from the window's top left corner. One that is not a finite number, or is so far out that
    /// its point would not be, has no place; nor has any while the window has no area, as a phone's surface may for
    /// a moment while it changes. A finger that lifts at no place is cancelled where it was last seen, and a touch
    /// that begins or moves there is ignored.
    void touch(TouchPhase phase, int finger, Point pixel);
    void keyReleased(int key) { stage_.keyReleased(key); }
    /// Also flushes the settings, without waiting for another game, since the process may never come back, and keeps a
    /// copy of every drawing, since the GL context may not; if the drawings' context is no longer current, the copies
    /// kept already stay. The copies are kept through any frames drawn and any new contexts given in the background,
    /// and through any return that drew nothing, until the game has drawn in the foreground with the context that it
    /// has then.
    void enterBackground();
    void enterForeground();

private:
    friend Stage& stage();
    friend Audio& audio();
    friend TextureCache& textures();
    friend ShaderCache& shaders();
    friend Settings& settings();
    friend Host& host();
    friend std::filesystem::path assetPath(const std::string& name);
    friend std::filesystem::path writablePath(const std::string& name);

    bool windowHasArea() const;
    /// The point of the design space at that pixel of the window, if it has one.
    std::optional<Point> placeOf(Point pixel) const;

    Application& application_;
    Platform platform_;
    Settings settings_;
    ContextMark context_;
    bool inBackground_ = false;
    mutable bool drawingsKept_ = false;  // Until the game has drawn in the foreground with a current context.
    mutable std::optional<Renderer::Sketch> shown_;  // What the window shows.
    mutable LeftOutUnplacedLog leftOutUnplaced_;
    ShaderCache shaders_;
    TextureCache textures_;
    FrameClock clock_;
    Stage stage_;  // Last, so that its nodes go first.
};

}  // namespace engine
