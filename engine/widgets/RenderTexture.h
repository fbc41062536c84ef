#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes can be drawn into. It starts transparent, and is placed by its centre.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size) { setSize(size); }

    /// Adds, at once, whatever the painter renders.
    void paint(const std::function<void(Renderer&)>& painter);
    /// Adds nodes as they look now, each by its own transform, without its ancestors'. Hidden ones add nothing.
    void capture(const std::vector<const Node*>& nodes);
    /// Makes it transparent again.
    void clear() { texture_.reset(); }
    Image read() const;

protected:
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    std::shared_ptr<Texture> texture_;  // None while there is nothing in it.
    LeftOutUnplacedLog leftOutUnplaced_;
};

}  // namespace engine
