#pragma once

#include "Classes/Vocabulary.h"

/// An arrow's opacity when there is nothing more its way.
inline constexpr int kDimArrow = 150;

/// The two arrows of the dress-up and make-up panels, and the page of thumbnails that they have come to.
class Pager {
public:
    Pager() = default;
    /// Adds the arrows to the panel.
    Pager(Node& panel, Point forwardAt, Point backAt);

    /// Turns to the first page of a category.
    void open(int items, int itemsPerPage);
    void forward();
    void back();
    /// Where an item (from 1) stands on this page, counting from 0; none if it is on another.
    std::optional<int> slotOf(int item) const;

    /// Would this arrow answer a touch there?
    static bool answers(const Sprite& arrow, Point touch) {
        return arrow.contains(touch) && !arrow.busy() && arrow.opacity() == kOpaque;
    }

    Sprite* forwardArrow = nullptr;
    Sprite* backArrow = nullptr;

private:
    void turnTo(int first);

    int itemCount = 0;
    int pageSize = 0;
    int pageFirst = 0;  // The number of items before this page.
    int pageLast = 0;
};
