#include "engine/render/Ink.h"

namespace engine {
namespace {

constexpr float kCell = 32;
constexpr float kWorthCutting = 200 * 200;  // Below this area, extra triangles cost more than they save.

bool inked(const Pixel& pixel) { return pixel.alpha != 0; }

Rect boundsOf(const Image& image) {
    Rect bounds;
    for (int row = 0; row < image.height; ++row) {
        const Pixel* begin = &image.at(0, row);
        const Pixel* end = begin + image.width;
        const Pixel* first = std::find_if(begin, end, inked);
        if (first == end) continue;
        while (!inked(end[-1])) --end;
        const auto top = static_cast<float>(image.height - row);
        bounds = bounds.joined({static_cast<float>(first - begin), top - 1, static_cast<float>(end - begin), top});
    }
    return bounds.empty() ? bounds : bounds.grown(1).overlap(Rect::of(image.size()));
}

bool anyInk(const Image& image, const Rect& cell) {
    const Rect area = cell.grown(1).overlap(Rect::of(image.size()));
    for (int y = static_cast<int>(area.bottom); y < static_cast<int>(area.top); ++y) {
        const Pixel* row = &image.at(static_cast<int>(area.left), image.height - 1 - y);
        if (std::any_of(row, row + static_cast<int>(area.width()), inked)) return true;
    }
    return false;
}

/// The runs of inked cells in one band of the picture.
std::vector<Rect> runsIn(const Image& image, const Rect& band) {
    std::vector<Rect> runs;
    for (Rect cell{band.left, band.bottom, band.left + kCell, band.top}; cell.left < band.right;) {
        if (anyInk(image, cell)) {
            if (runs.empty() || runs.back().right != cell.left) runs.push_back(cell);
            runs.back().right = std::min(cell.right, band.right);
        }
        cell.left = cell.right;
        cell.right += kCell;
    }
    return runs;
}

/// Adds a run, as part of the patch below it if that is just as wide.
void stack(std::vector<Rect>& patches, const Rect& run) {
    const auto below = std::find_if(patches.begin(), patches.end(), [&](const Rect& patch) {
        return patch.top == run.bottom && patch.left == run.left && patch.right == run.right;
    });
    if (below == patches.end()) {
        patches.push_back(run);
    } else {
        below->top = run.top;
    }
}

std::vector<Rect> patchesOf(const Image& image, const Rect& bounds) {
    std::vector<Rect> patches;
    for (Rect rest = bounds; !rest.empty(); rest.bottom += kCell) {
        const Rect band{rest.left, rest.bottom, rest.right, std::min(rest.bottom + kCell, rest.top)};
        for (const Rect& run : runsIn(image, band)) stack(patches, run);
    }
    return patches;
}

}  // namespace

Ink findInk(const Image& image) {
    Ink ink;
    ink.bounds = boundsOf(image);
    ink.opaque = std::all_of(image.pixels.begin(), image.pixels.end(), [](Pixel p) { return p.alpha == kOpaque; });
    if (!ink.opaque && ink.bounds.width() * ink.bounds.height() > kWorthCutting) {
        ink.patches = patchesOf(image, ink.bounds);
    }
    return ink;
}

}  // namespace engine
