#include "engine/render/ContextMark.h"

#include <GLES2/gl2.h>

namespace engine {

ContextMark::~ContextMark() {
    if (isCurrent()) glDeleteTextures(1, &name_);
}

bool ContextMark::isCurrent() const { return glIsTexture(name_) == GL_TRUE; }

// A name is a texture only once it has been bound.
void ContextMark::mark() {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
