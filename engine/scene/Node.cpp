/*
 * Keeps the scene tree and its drawing order. Each child list stays sorted by z, which adopt()
 * ensures and which collect() and render() rely on to put negative children before their parent.
 * Removal has two steps: removeFromParent() only marks nodes, and destroyRemoved() frees them
 * later, so pointers from backToFront() outlive the callbacks in between.
 */
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr Point kNowhere{-1e9f, -1e9f};

std::uint64_t lastSerial = 0;
std::size_t liveNodes = 0;

}  // namespace

Node::Node() : serial_(++lastSerial) { ++liveNodes; }

Node::~Node() { --liveNodes; }

std::size_t Node::count() { return liveNodes; }

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // Finds the first sibling with a greater z. Among z-orders 0, 0, 2, a new 0 goes just before
    // the 2.
    const auto above =
        std::partition_point(children_.begin(), children_.end(), [z](const auto& sibling) { return sibling->z_ <= z; });
    children_.insert(above, std::move(child));
}

void Node::setZ(int z) {
    if (z == z_ || parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto slot = std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    // Taken out of its slot first, because erasing a slot that still owned this node would destroy
    // it.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent_->adopt(std::move(self), z);
}

void Node::removeFromParent() {
    // Marks the whole subtree, so that each descendant's own removed() is true as well. For a node
    // already removed the list is empty, and nothing happens.
    for (Node* node : backToFront()) {
        node->removed_ = true;
        node->stopActions();
    }
}

void Node::destroyRemoved() {
    std::erase_if(children_, [](const auto& child) { return child->removed_; });
    for (const auto& child : children_) child->destroyRemoved();
}

Node* Node::childWithTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag && !child->removed_) return child.get();
    }
    return nullptr;
}

std::vector<Node*> Node::backToFront() {
    std::vector<Node*> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Node*>& nodes) {
    if (removed_) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

void Node::render(Renderer& renderer, const Transform& parentToTarget) const {
    // A zero scale hides the children too, whereas zero opacity below skips only this node's own
    // drawing.
    if (!visible_ || removed_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform toTarget = parentToTarget * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, toTarget);
    if (opacity_ > 0) draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->render(renderer, toTarget);
}

bool Node::shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
    onColourChanged();
}

void Node::setColour(Colour colour) {
    colour_ = colour;
    onColourChanged();
}

Transform Node::toParent() const {
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Transform transform = Transform::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    // Moves the origin back so that the pivot lands on the placed point. With size 100 by 50,
    // centred anchor, no turn and scale 1, position (10, 10) gives origin (-40, -15); placed by
    // corner, it gives (10, 10).
    transform.origin = transform.origin - transform.turn(pivot);
    return transform;
}

Transform Node::toWorld() const { return parent_ == nullptr ? toParent() : parent_->toWorld() * toParent(); }

Point Node::toLocal(Point world) const { return toWorld().undo(world).value_or(kNowhere); }

}  // namespace engine
