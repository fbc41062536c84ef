/*
 * Finds which parts of a picture hold ink, meaning pixels that are not wholly transparent, and
 * which part is opaque throughout. The bounds are found first, and a large picture is then cut
 * within them into patches that skip empty cells. Images store the top row first while rectangles
 * count upward from the bottom, so rows are turned over wherever the two meet.
 */
#include "engine/render/Ink.h"

namespace engine {
namespace {

constexpr float kCell = 32;
constexpr int kSolidCell = 8;
constexpr float kWorthCutting = 200 * 200;  // Below this area, extra triangles cost more than they save.

bool inked(const Pixel& pixel) { return pixel.alpha != 0; }

Rect boundsOf(const Image& image) {
    Rect bounds;
    for (int row = 0; row < image.height; ++row) {
        const Pixel* begin = &image.at(0, row);
        const Pixel* end = begin + image.width;
        const Pixel* first = std::find_if(begin, end, inked);
        // A row without ink must be left here, as the walk back from its end needs an inked pixel
        // to stop at.
        if (first == end) continue;
        while (!inked(end[-1])) --end;
        // In a picture 10 high, row 0 spans 9 to 10 and row 9 spans 0 to 1.
        const auto top = static_cast<float>(image.height - row);
        bounds = bounds.joined({static_cast<float>(first - begin), top - 1, static_cast<float>(end - begin), top});
    }
    return bounds.empty() ? bounds : bounds.grown(1).overlap(Rect::of(image.size()));
}

// Looks one pixel beyond the cell on every side, so ink that only touches its border counts too
// and keeps its margin.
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
            // The last cell may stick out of the band: in one from 0 to 70, the third cell, 64 to
            // 96, ends at 70.
            runs.back().right = std::min(cell.right, band.right);
        }
        cell.left = cell.right;
        cell.right += kCell;
    }
    return runs;
}

/// Adds a run, as part of the patch below it if that is just as wide.
void stack(std::vector<Rect>& patches, const Rect& run) {
    // Bands come from the bottom up, so a patch that this run can extend is already in the list.
    // The edges can be compared exactly because both bands compute them in the same way.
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

bool opaque(const Pixel& pixel) { return pixel.alpha == kOpaque; }

/// For each column of cells, how many solid ones stand on each other, up to and including this row's.
void stackSolidCells(const Image& image, int row, std::vector<int>& heights) {
    for (int column = 0; column < std::ssize(heights); ++column) {
        bool solid = true;
        for (int y = row * kSolidCell; solid && y < (row + 1) * kSolidCell; ++y) {
            const Pixel* first = &image.at(column * kSolidCell, image.height - 1 - y);
            solid = std::all_of(first, first + kSolidCell, opaque);
        }
        // One pixel that is not opaque breaks the stack, and the count starts again from the row
        // above.
        heights[column] = solid ? heights[column] + 1 : 0;
    }
}

Rect largestSolid(const Image& image) {
    // Cells would lose the odd edge of an opaque picture: one 100 wide has 12 whole cells, which
    // reach only 96.
    if (std::all_of(image.pixels.begin(), image.pixels.end(), opaque)) return Rect::of(image.size());
    const auto units = [](int cells) { return static_cast<float>(cells * kSolidCell); };
    Rect largest;
    std::vector<int> heights(image.width / kSolidCell);
    for (int row = 0; row < image.height / kSolidCell; ++row) {
        stackSolidCells(image, row, heights);
        for (int left = 0; left < std::ssize(heights); ++left) {
            // Widens from each left column, keeping the lowest stack met so far. Heights of 3, 2,
            // 4 give, from the first column, 1 by 3, 2 by 2 and 3 by 2 cells; the last wins with
            // 6, or 24 by 16 pixels. A height of 0 ends the widening.
            for (int right = left, height = row + 1; right < std::ssize(heights) && heights[right] > 0; ++right) {
                height = std::min(height, heights[right]);
                const Rect solid{units(left), units(row + 1 - height), units(right + 1), units(row + 1)};
                if (solid.area() > largest.area()) largest = solid;
            }
        }
    }
    return largest;
}

}  // namespace

Ink findInk(const Image& image) {
    Ink ink;
    ink.bounds = boundsOf(image);
    ink.solid = largestSolid(image);
    // Patches stay empty for a picture that is solid right up to its bounds, and for bounds of 200
    // by 200 or less.
    if (ink.solid != ink.bounds && ink.bounds.area() > kWorthCutting) ink.patches = patchesOf(image, ink.bounds);
    return ink;
}

}  // namespace engine
