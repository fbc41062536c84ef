#pragma once

namespace engine {

/// Tells whether the GL context that is current is the one that it was made in, by a texture of its own that only
/// that context knows.
class ContextMark {
public:
    ContextMark() { mark(); }
    ~ContextMark();
    ContextMark(const ContextMark&) = delete;
    ContextMark& operator=(const ContextMark&) = delete;

    bool isCurrent() const;
    /// Marks the context that is current now, leaving the old one's name alone.
    void mark();

private:
    unsigned name_ = 0;
};

}  // namespace engine
