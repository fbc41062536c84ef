#pragma once

#include <cstdint>

namespace engine {

/// The bits of each kind that a GL context is to have.
struct ContextAttributes {
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
    std::int32_t alpha;
    std::int32_t depth;
    std::int32_t stencil;
};

/// A game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Called once GL is ready; it sets the design size and the first scene.
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Asked before there is a GL context, or an engine.
    virtual ContextAttributes contextAttributes() const = 0;
};

}  // namespace engine
