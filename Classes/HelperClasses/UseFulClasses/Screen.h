#pragma once

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

/// A layer that hears every touch without keeping it from others, and the back key once it has asked for that.
/// A touch that the system cancels ends in touchCancelled(), where the finger was last seen.
class TouchLayer : public Layer {
public:
    TouchReply onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onTouchCancelled(const Touch& touch) final;
    void onKeyReleased(int key) final;

protected:
    // Each finds the finger in touchPoint.
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    /// The finger lifted: lets go of what the touch held, and does what a lift there does.
    virtual void touchEnded() {}
    /// The system took the touch away (a call, a gesture, a palm), so it did not happen. What it held is let go as
    /// at a lift, and what its moves did stays done, but nothing may be opened, pressed or put on: a screen whose
    /// lift does more than let go says here what a cancel does instead.
    virtual void touchCancelled() { touchEnded(); }
    virtual void backKey() {}

    /// From now on the back key reaches backKey().
    virtual void EnabledKeyBack() { hearsBackKey = true; }
    /// Is the finger in the box of this child (or of a child of an unmoved layer)?
    bool touches(const Node& child) const { return child.contains(touchPoint); }

    /// Puts a node at an offset from the finger. Unless `across`, it follows only up and down.
    void follow(Node& node, Point offset = {}, bool across = true) const {
        node.setPosition({across ? touchPoint.x + offset.x : node.position().x, touchPoint.y + offset.y});
    }

    Point touchPoint;  ///< In this layer's own space.

private:
    bool hearsBackKey = false;
};

/// One whole screen of the game.
class Screen : public TouchLayer {
protected:
    Screen() { forgetPopups(); }

    /// Adds the background, and takes up the wide-screen layout: the layer is squeezed and the background widened.
    Sprite* createBackground(const std::string& picture);

    // The application has one input switch: what a screen leaves off stays off until a later one switches it on.
    void TouchOn() { stage().setInputEnabled(true); }
    void TouchOff() { stage().setInputEnabled(false); }
    /// Switches input off for some seconds from now.
    void pauseInput(float seconds);
    /// Switches input off, and opens the level screen.
    void leaveForMap();
};
