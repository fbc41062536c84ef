#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr float kWorthLeavingOut = 160 * 160;  // Pixels. For fewer, the extra triangles cost more.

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

/// A picture shown at its own size is sharper, and much cheaper, when it lies on whole pixels and is not smoothed.
bool snapToPixels(Transform& toPixels) {
    const auto isOne = [](float factor) { return std::abs(std::abs(factor) - 1) < 1e-4f; };
    if (!toPixels.upright() || !isOne(toPixels.across.x) || !isOne(toPixels.up.y)) return false;
    const auto nearest = [](float value) { return std::floor(value + 0.51f); };  // Halves are common: never waver.
    toPixels.origin = {nearest(toPixels.origin.x), nearest(toPixels.origin.y)};
    return true;
}

bool finite(const Transform& transform) {
    const std::array<float, 6> numbers{transform.across.x, transform.across.y, transform.up.x,
                                       transform.up.y,     transform.origin.x, transform.origin.y};
    return std::all_of(numbers.begin(), numbers.end(), [](float number) { return std::isfinite(number); });
}

bool finite(const Rect& box) {
    return std::isfinite(box.left) && std::isfinite(box.bottom) && std::isfinite(box.right) && std::isfinite(box.top);
}

/// Is a box still a box after it: upright, or turned by a right angle?
bool keepsBoxes(const Transform& transform) {
    return transform.upright() || std::abs(transform.across.x) + std::abs(transform.up.y) < 1e-4f;
}

/// What is left of a box around a hole in it. Some of the four may be empty.
std::array<Rect, 4> around(const Rect& box, const Rect& hole) {
    return {{{box.left, box.bottom, box.right, hole.bottom},
             {box.left, hole.top, box.right, box.top},
             {box.left, hole.bottom, hole.left, hole.top},
             {hole.right, hole.bottom, box.right, hole.top}}};
}

Rect undone(const Transform& transform, const Rect& box) {
    const Point a = transform.undo({box.left, box.bottom}).value_or(Point{});
    const Point b = transform.undo({box.right, box.top}).value_or(Point{});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct Vertex {
    Point position;
    Point textureCoordinates;
    Pixel colour;
};

std::array<Point, 6> twoTriangles(const Rect& box) {
    const Point low{box.left, box.bottom};
    const Point high{box.right, box.top};
    return {low, {box.right, box.bottom}, high, low, high, {box.left, box.top}};
}

void drawFrom(const Vertex& first) {
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shader::kTextureCoordinates, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.textureCoordinates);
    glVertexAttribPointer(Shader::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.colour);
    for (const unsigned attribute : {Shader::kPosition, Shader::kTextureCoordinates, Shader::kColour}) {
        glEnableVertexAttribArray(attribute);
    }
}

}  // namespace

Renderer::Renderer(Size space, Size pixels, Decoding decoding)
    : decoding_(decoding),
      spaceToPixels_(Transform::placing({}, 0, {pixels.width / space.width, pixels.height / space.height})),
      target_(Rect::of(pixels)),
      sketch_{pixels, {}} {}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& toSpace,
                    const Paint& paint) {
    Transform toPixels = spaceToPixels_ * toSpace;
    const bool snapped = snapToPixels(toPixels);
    const Rect box = toPixels.apply(part);
    // Such a box is never culled, and every solid picture over it would cut it up without end.
    if (!finite(toPixels) || !finite(box)) {
        leftOutUnplaced_ = true;
        return;
    }
    if (box.overlap(target_).empty()) return;
    // No colour and no alpha, written unblended, is what blending with zero and zero comes to.
    if (paint.blend == Blend::Erase) {
        sketch_.marks.push_back({0, 0, part, toPixels, {}, paint.blend});
        drawings_.push_back({texture, paint, snapped, false, {}});
        return;
    }
    const Rect solid = paint.opacity == kOpaque ? inkOf(*texture).solid.overlap(part) : Rect{};
    const bool blended = solid != part;
    // Smoothing lets a little of what is behind show at the rim of a solid area, unless that is the picture's own.
    Rect hides = !solid.empty() && keepsBoxes(toPixels) ? toPixels.apply(solid).grown(blended ? -2 : 0.01f) : Rect{};
    if (hides.area() < kWorthLeavingOut) hides = {};
    sketch_.marks.push_back({texture->stamp(), paint.material != nullptr ? paint.material->stamp : 0, part, toPixels,
                             premultiplied(paint), paint.blend, !hides.empty()});
    drawings_.push_back({texture, paint, snapped, blended, hides});
}

// Held off, the pass is only to find such a picture: whatever it gathers of it is drawn again once it is decoded.
const Ink& Renderer::inkOf(Texture& texture) const {
    static const Ink kNone;
    return decoding_ == Decoding::HeldOff && texture.awaitsFile() ? kNone : texture.ink();
}

void Renderer::gather() {
    for (std::size_t index = 0; index < drawings_.size(); ++index) {
        const Drawing& drawing = drawings_[index];
        const Mark& mark = sketch_.marks[index];
        if (mark.blend == Blend::Erase) {
            quads_.push_back({{}, mark.part, mark.toPixels, {}});
            continue;
        }
        if (!drawing.hides.empty()) leaveOut(drawing.hides);
        addInk({{drawing.texture, drawing.paint.material, drawing.blended, !drawing.snapped},
                mark.part,
                mark.toPixels,
                mark.colour});
    }
}

void Renderer::addInk(const Quad& whole) {
    const Ink& ink = whole.style.texture->ink();
    const auto add = [&](const Rect& inked) {
        const Rect part = whole.part.overlap(inked);
        if (part.empty()) return;
        quads_.push_back({whole.style, part, whole.toPixels, whole.colour});
        inked_ = inked_.joined(whole.toPixels.apply(part));
    };
    // Slanting patches would show hairline cracks between them.
    if (ink.patches.empty() || !keepsBoxes(whole.toPixels)) return add(ink.bounds);
    for (const Rect& patch : ink.patches) add(patch);
}

/// Cuts an area that is about to be painted over out of all that has been gathered so far.
void Renderer::leaveOut(const Rect& hidden) {
    covered_ = covered_ || hidden.contains(target_);
    std::vector<Quad> kept;
    for (Quad& quad : quads_) {
        const Rect area = quad.toPixels.apply(quad.part).overlap(target_);
        if (hidden.contains(area)) continue;
        if (!quad.toPixels.upright() || hidden.overlap(area).empty()) {
            kept.push_back(std::move(quad));
            continue;
        }
        for (const Rect& rest : around(quad.part, undone(quad.toPixels, hidden).overlap(quad.part))) {
            if (!rest.empty()) kept.push_back({quad.style, rest, quad.toPixels, quad.colour});
        }
    }
    quads_ = std::move(kept);
}

void Renderer::finishOnWindow() {
    gather();
    if (!covered_) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    submit(false, target_);
}

// The scissor keeps every pixel outside the box as it was, and the quads that miss the box are left out.
void Renderer::finishOnWindow(const Rect& only) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(only.left), static_cast<int>(only.bottom), static_cast<int>(only.width()),
              static_cast<int>(only.height()));
    finishOnWindow();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::finishOn(Texture& texture) {
    gather();
    const TextureTarget target(texture);
    submit(true, target_);
    if (!inked_.empty()) texture.addInk(inked_);
    if (!quads_.empty()) texture.changed();
}

void Renderer::submit(bool topRowFirst, const Rect& only) const {
    const float up = topRowFirst ? -1 : 1;
    const Transform toClipSpace = Transform::placing({-1, -up}, 0, {2 / target_.width(), 2 * up / target_.height()});
    glViewport(0, 0, static_cast<int>(target_.width()), static_cast<int>(target_.height()));
    std::vector<Vertex> batch;
    for (auto quad = quads_.begin(); quad != quads_.end(); ++quad) {
        const Texture* texture = quad->style.texture.get();
        if (!quad->toPixels.apply(quad->part).overlap(only).empty()) {
            for (const Point corner : twoTriangles(quad->part)) {
                batch.push_back({toClipSpace.apply(quad->toPixels.apply(corner)),
                                 texture != nullptr ? texture->coordinatesOf(corner) : Point{}, quad->colour});
            }
        }
        if (quad + 1 != quads_.end() && quad[1].style == quad->style) continue;
        if (batch.empty()) continue;
        takeUp(quad->style);
        drawFrom(batch.front());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(batch.size()));
        batch.clear();
    }
}

void Renderer::takeUp(const Style& style) {
    const Shader& shader = style.material != nullptr ? *style.material->shader : plainShader();
    shader.use();
    if (style.material != nullptr) style.material->setUniforms(shader);
    (style.blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, style.texture ? style.texture->name() : 0);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        if (style.texture) glTexParameteri(GL_TEXTURE_2D, filter, style.smoothed ? GL_LINEAR : GL_NEAREST);
    }
}

// Finishing decodes the texture of every mark that does not erase, when it takes up the mark's ink.
std::vector<Texture*> Renderer::undecoded() const {
    std::vector<Texture*> found;
    for (std::size_t index = 0; index < drawings_.size(); ++index) {
        Texture* texture = drawings_[index].texture.get();
        if (sketch_.marks[index].blend != Blend::Erase && texture != nullptr && texture->awaitsFile()) {
            found.push_back(texture);
        }
    }
    return found;
}

namespace {

/// Beyond this share of the target, drawing a box costs about what drawing it all does.
constexpr float kWorthDrawingInPart = 0.5f;
/// The most marks that may come or go before the diff gives up and the frame is drawn whole: its steps grow with the
/// marks of a frame times this, and its memory with the square of it. A screen at rest changes well under a hundred.
constexpr int kMostEdits = 256;

/// The pixels that a mark may touch, smoothing included, on whole pixels.
Rect touchedBy(const Renderer::Mark& mark, const Rect& target) {
    const Rect box = mark.toPixels.apply(mark.part).grown(1).overlap(target);
    return {std::floor(box.left), std::floor(box.bottom), std::ceil(box.right), std::ceil(box.top)};
}

/// Two marks of one hash are almost always one mark; those that match are compared whole as well.
std::uint64_t hashOf(const Renderer::Mark& mark) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ULL; };
    const auto bits = [](float value) { return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)); };
    mix(mark.texture);
    mix(mark.material);
    for (const float value : {mark.part.left, mark.part.bottom, mark.part.right, mark.part.top, mark.toPixels.across.x,
                              mark.toPixels.across.y, mark.toPixels.up.x, mark.toPixels.up.y, mark.toPixels.origin.x,
                              mark.toPixels.origin.y}) {
        mix(bits(value));
    }
    mix(std::bit_cast<std::uint32_t>(mark.colour));
    mix(static_cast<std::uint64_t>(mark.blend) << 1 | static_cast<std::uint64_t>(mark.hidesOthers));
    return hash;
}

/// The marks of two runs that are not in a longest run that both share in order: those that went from `old` and
/// those that came into `now`. None if more than kMostEdits of them would have to be found.
class Diff {
public:
    Diff(std::span<const Renderer::Mark> old, std::span<const Renderer::Mark> now) : old_(old), now_(now) {
        for (const Renderer::Mark& mark : old) oldHashes_.push_back(hashOf(mark));
        for (const Renderer::Mark& mark : now) nowHashes_.push_back(hashOf(mark));
    }

    /// Calls `changed` with each mark that went and each that came; false, having called it with none, if too many.
    bool run(const std::function<void(const Renderer::Mark&)>& changed) {
        const int oldCount = static_cast<int>(old_.size());
        const int nowCount = static_cast<int>(now_.size());
        const int most = std::min(oldCount + nowCount, kMostEdits);
        // Row d of the trace holds, for each diagonal k from -d to d, how far along `old` d changes can reach.
        std::vector<int> trace;
        for (int d = 0; d <= most; ++d) {
            const std::size_t row = trace.size();
            trace.resize(row + 2 * static_cast<std::size_t>(d) + 1);
            for (int k = -d; k <= d; k += 2) {
                int x = 0;
                if (d > 0) x = fromAbove(trace, d, k) ? reach(trace, d - 1, k + 1) : reach(trace, d - 1, k - 1) + 1;
                int y = x - k;
                while (x < oldCount && y < nowCount && same(x, y)) ++x, ++y;
                trace[row + static_cast<std::size_t>(k + d)] = x;
                if (x >= oldCount && y >= nowCount) {
                    walkBack(trace, d, k, changed);
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool same(int x, int y) const { return oldHashes_[x] == nowHashes_[y] && old_[x] == now_[y]; }

    static int reach(const std::vector<int>& trace, int d, int k) {
        return trace[static_cast<std::size_t>(d) * d + static_cast<std::size_t>(k + d)];
    }
    /// Does the best path to diagonal k after d changes come from diagonal k + 1, by a mark that came?
    static bool fromAbove(const std::vector<int>& trace, int d, int k) {
        return k == -d || (k != d && reach(trace, d - 1, k - 1) < reach(trace, d - 1, k + 1));
    }

    void walkBack(const std::vector<int>& trace, int d, int k,
                  const std::function<void(const Renderer::Mark&)>& changed) const {
        for (; d > 0; --d) {
            if (fromAbove(trace, d, k)) {
                ++k;
                const int x = reach(trace, d - 1, k);
                changed(now_[static_cast<std::size_t>(x - k)]);
            } else {
                --k;
                const int x = reach(trace, d - 1, k);
                changed(old_[static_cast<std::size_t>(x)]);
            }
        }
    }

    std::span<const Renderer::Mark> old_;
    std::span<const Renderer::Mark> now_;
    std::vector<std::uint64_t> oldHashes_;
    std::vector<std::uint64_t> nowHashes_;
};

}  // namespace

// The marks that both sketches share, in the same order, draw the same pixels outside the boxes of the others, as long
// as none of the others hides what is behind it: that cuts the pictures behind in other places, and a smoothed
// picture cut elsewhere can come out a level or two apart well outside the box.
std::optional<Rect> changedArea(const Renderer::Sketch& before, const Renderer::Sketch& after) {
    if (before.pixels != after.pixels) return std::nullopt;
    const Rect target = Rect::of(after.pixels);
    std::span<const Renderer::Mark> old = before.marks;
    std::span<const Renderer::Mark> now = after.marks;
    // Most frames change little: what both begin and end with needs no diff.
    while (!old.empty() && !now.empty() && old.front() == now.front()) old = old.subspan(1), now = now.subspan(1);
    while (!old.empty() && !now.empty() && old.back() == now.back()) {
        old = old.first(old.size() - 1), now = now.first(now.size() - 1);
    }
    Rect changed;
    bool cutsChanged = false;
    const bool found = Diff(old, now).run([&](const Renderer::Mark& mark) {
        changed = changed.joined(touchedBy(mark, target));
        cutsChanged = cutsChanged || mark.hidesOthers;
    });
    if (!found || cutsChanged || changed.area() > kWorthDrawingInPart * target.area()) return std::nullopt;
    return changed;
}

void LeftOutUnplacedLog::tell(const Renderer& pass) {
    if (pass.leftOutUnplaced() && !leftOut_) logProblem("Left out a picture whose place is not a number");
    leftOut_ = pass.leftOutUnplaced();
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
