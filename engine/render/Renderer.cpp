#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/Shader.h"

namespace engine {
namespace {

const Shader& plainShader() {
    static const std::string kText = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_colour;
void main() { gl_FragColor = texture2D(Qelt_Texture0, v_texCoord) * v_colour; })";
    return shaders().get("plain", kText);
}

/// While it lives, GL draws into a texture, and reads from it, in place of the window.
class TextureTarget {
public:
    explicit TextureTarget(const Texture& texture) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    }
    ~TextureTarget() { glDeleteFramebuffers(1, &framebuffer_); }
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

private:
    GLuint framebuffer_ = 0;
};

Pixel premultiplied(const Paint& paint) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * paint.opacity / kOpaque); };
    return {scaled(paint.tint.red), scaled(paint.tint.green), scaled(paint.tint.blue), scaled(kOpaque)};
}

Image readPixels(Size size) {
    Image image = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& toTarget,
                    const Paint& paint) {
    const Rect area = toTarget.apply(part);
    if (area.overlap(space_).empty()) return;
    if (paint.blend == Blend::Erase) {
        joinBatch(nullptr, Mode::Erase, nullptr);
        addQuad(part, toTarget, {});
        return;
    }
    const Ink& ink = texture->ink();
    const Rect inkedPart = part.overlap(ink.bounds);
    if (inkedPart.empty()) return;
    const bool opaque = ink.opaque && paint.opacity == kOpaque;
    if (opaque && toTarget.upright() && area.contains(space_)) {
        vertices_.clear();
        batches_.clear();
        covered_ = true;
    }
    inked_ = inked_.joined(toTarget.apply(inkedPart));
    joinBatch(texture, opaque ? Mode::Replace : Mode::Over, paint.material);
    // Turned patches would show hairline cracks between them.
    if (ink.patches.empty() || !toTarget.upright()) {
        addQuad(inkedPart, toTarget, premultiplied(paint));
    } else {
        for (const Rect& patch : ink.patches) addQuad(part.overlap(patch), toTarget, premultiplied(paint));
    }
}

void Renderer::joinBatch(const std::shared_ptr<Texture>& texture, Mode mode, const Material* material) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (last != nullptr && last->texture == texture && last->mode == mode && last->material == material) return;
    batches_.push_back({texture, mode, material, static_cast<int>(vertices_.size()), 0});
}

void Renderer::addQuad(const Rect& part, const Transform& toTarget, Pixel colour) {
    if (part.empty()) return;
    Batch& batch = batches_.back();
    const Point a{part.left, part.bottom};
    const Point b{part.right, part.bottom};
    const Point c{part.right, part.top};
    const Point d{part.left, part.top};
    for (const Point corner : {a, b, c, a, c, d}) {
        vertices_.push_back(
            {toTarget.apply(corner), batch.texture ? batch.texture->coordinatesOf(corner) : Point{}, colour});
        ++batch.vertexCount;
    }
}

void Renderer::finishOnWindow(Size pixels) {
    if (!covered_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    submit(pixels, false);
}

void Renderer::finishOn(Texture& texture) {
    const TextureTarget target(texture);
    submit(texture.size(), true);
    if (!inked_.empty()) texture.addInk(inked_);
}

void Renderer::submit(Size pixels, bool topRowFirst) {
    if (vertices_.empty()) return;
    const float up = topRowFirst ? -1 : 1;
    const Transform toClipSpace = Transform::placing({-1, -up}, 0, {2 / space_.width(), 2 * up / space_.height()});
    for (Vertex& vertex : vertices_) vertex.position = toClipSpace.apply(vertex.position);
    glViewport(0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shader::kTextureCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.textureCoordinates);
    glVertexAttribPointer(Shader::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.colour);
    for (const unsigned attribute : {Shader::kPosition, Shader::kTextureCoordinates, Shader::kColour}) {
        glEnableVertexAttribArray(attribute);
    }
    for (const Batch& batch : batches_) drawBatch(batch);
}

// An eraser's quads have no colour and no alpha, so writing them unblended is blending with zero and zero.
void Renderer::drawBatch(const Batch& batch) {
    const Shader& shader = batch.material != nullptr ? *batch.material->shader : plainShader();
    shader.use();
    if (batch.material != nullptr) batch.material->setUniforms(shader);
    if (batch.mode == Mode::Over) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->name() : 0);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

void awaitDrawing() { glFinish(); }

Image readWindow(Size pixels) {
    Image image = readPixels(pixels);
    for (int row = 0; row < image.height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + image.width, &image.at(0, image.height - 1 - row));
    }
    return image;
}

Image readTexture(const Texture& texture) {
    const TextureTarget target(texture);
    return readPixels(texture.size());
}

}  // namespace engine
