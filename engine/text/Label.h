#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// One line of text in any script, placed by its centre. It is white until given a colour.
class Label : public Sprite {
public:
    /// A font that the system lacks gives way to a bold, rounded one.
    Label(const std::string& text, const std::string& font, float size);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
