#pragma once

#include "engine/input/Dispatcher.h"
#include "engine/scene/Layer.h"

namespace engine {

/// The scene runner: it shows one scene at a time, and gives it its frames and its input.
class Stage {
public:
    /// The space that scenes are laid out in. It is stretched to fill the window exactly.
    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }

    /// The new scene takes over at the frame's end. Until then the old one gets no further frame or event.
    void replaceScene(std::unique_ptr<Scene> scene) { next_ = std::move(scene); }
    /// None before the first frame.
    Scene* runningScene() const { return running_.get(); }

    void setInputEnabled(bool enabled) { dispatcher_.setEnabled(enabled); }
    bool inputEnabled() const { return dispatcher_.enabled(); }
    /// Stops or restarts the frames.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    /// One frame of game time: actions, then timers, then removals and the change of scene.
    void step();
    void touch(TouchPhase phase, const Touch& touch) { dispatcher_.touch(liveScene(), phase, touch); }
    void keyReleased(int key) { dispatcher_.keyReleased(liveScene(), key); }

private:
    Scene* liveScene() const { return next_ ? nullptr : running_.get(); }
    void advance(Scene& scene);

    Size designSize_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    Dispatcher dispatcher_;
    bool paused_ = false;
    bool justChanged_ = false;
};

/// The running engine's stage.
Stage& stage();

}  // namespace engine
