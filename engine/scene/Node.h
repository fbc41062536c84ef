#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Schedule.h"

namespace engine {

class Renderer;

/// Anything in a scene. A node owns its children, which are placed from its lower left corner.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    /// Makes a child. Equal z-orders draw in the order added; negative ones draw behind this node.
    template <class Child, class... Arguments>
    Child& add(int z = 0, Arguments&&... arguments) {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    /// Leaves the scene at once, timers and actions too. Safe in any callback: it is destroyed at the frame's end.
    void removeFromParent();
    bool removed() const { return removed_; }
    /// None until the constructor has returned.
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    /// This node and everything under it, in drawing order.
    std::vector<Node*> backToFront();
    int z() const { return z_; }
    /// A changed z-order counts as being added anew.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// A number that no other node ever has.
    std::uint64_t serial() const { return serial_; }
    /// How many nodes there are now, in scenes or not.
    static std::size_t count();

    // Place and looks. Opacity and colour are the node's own: children keep theirs.

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point, in shares of the size, that the node is placed by, and scales and turns about.
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool shown() const;
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    // Spaces.

    /// The box around the node in its parent's space, turned and scaled, whether it is visible or not.
    Rect box() const { return toParent().apply(Rect::of(size_)); }
    bool contains(Point inParent) const { return box().contains(inParent); }
    bool meets(const Node& other) const { return box().meets(other.box()); }
    Transform toParent() const;
    Transform toWorld() const;
    /// A point of the design space in the node's own. For a node at scale 0 it is far from everything.
    Point toLocal(Point world) const;

    // Actions and timers. There is one timer for each method: arming a pending one keeps its deadline.

    void run(const Action& action) { schedule_.add(action.begin(*this)); }
    /// Drops the running actions where they are.
    void stopActions() { schedule_.stopActions(); }
    /// Is any action running?
    bool busy() const { return schedule_.hasActions(); }
    /// Calls a method of this node after a delay; 0 means in the next frame.
    template <class Self>
    void once(void (Self::*method)(), float delay) {
        schedule_.arm(static_cast<Schedule::Callback>(method), delay, std::nullopt);
    }
    /// Calls it again and again; an interval of 0 means in every frame.
    template <class Self>
    void every(void (Self::*method)(), float interval, std::optional<float> firstDelay = std::nullopt) {
        schedule_.arm(static_cast<Schedule::Callback>(method), firstDelay.value_or(interval), interval);
    }
    template <class... Self>
    void cancel(void (Self::*... methods)()) {
        (schedule_.cancel(static_cast<Schedule::Callback>(methods)), ...);
    }
    void cancelTimers() { schedule_.cancelAll(); }

    // What the engine calls.

    virtual TouchReply onTouchBegan(const Touch& /*touch*/) { return TouchReply::Ignored; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// The system took the touch away. Unless the node says otherwise, it ends as a lift there would.
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyReleased(int /*key*/) {}
    /// Draws the node and its children, unless it is hidden.
    void render(Renderer& renderer, const Transform& parentToTarget = {}) const;

protected:
    void setSize(Size size) { size_ = size; }
    /// From now on the position is that of the lower left corner, wherever the anchor is.
    void placeByCorner() { placedByCorner_ = true; }
    /// Draws the node itself.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) const {}
    /// Moves on by one frame, for nodes that have a life of their own.
    virtual void advance() {}
    virtual void onColourChanged() {}

private:
    friend class Stage;

    void adopt(std::unique_ptr<Node> child, int z);
    void collect(std::vector<Node*>& nodes);
    void destroyRemoved();

    std::uint64_t serial_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Schedule schedule_;
    Point position_;
    Point anchor_{0.5f, 0.5f};
    Size size_;
    Scale scale_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = -1;
    int opacity_ = kOpaque;
    Colour colour_;
    bool visible_ = true;
    bool removed_ = false;
    bool placedByCorner_ = false;
};

}  // namespace engine
