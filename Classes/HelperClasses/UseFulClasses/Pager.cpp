/*
 * Keeps the page as a range of item numbers, from pageFirst + 1 to pageLast, and dims the arrow
 * that has nothing more its way.
 */
#include "Classes/HelperClasses/UseFulClasses/Pager.h"

#include "Classes/HelperClasses/UseFulClasses/Staging.h"

Pager::Pager(Node& panel, Point forwardAt, Point backAt)
    : forwardArrow(createSprite(panel, "prewe.png", forwardAt)),
      backArrow(createSprite(panel, "panel_next.png", backAt)) {}

void Pager::open(int items, int itemsPerPage) {
    itemCount = items;
    pageSize = itemsPerPage;
    turnTo(0);
}

void Pager::forward() {
    // Not checked against the end: the caller asks answers() first, which refuses a dimmed arrow.
    turnTo(pageFirst + pageSize);
    logNote("starting_loop_next==%d", pageFirst);
    logNote("temp_choise_next==%d", pageLast);
}

void Pager::back() {
    turnTo(pageFirst - pageSize);
    logNote("starting_loop_prv==%d", pageFirst);
    logNote("temp_choise_prv==%d", pageLast);
}

std::optional<int> Pager::slotOf(int item) const {
    // With 20 items, 8 a page, the third page has pageFirst 16 and pageLast 20: item 17 is in slot
    // 0.
    if (item <= pageFirst || item > pageLast) return std::nullopt;
    return item - pageFirst - 1;
}

void Pager::turnTo(int first) {
    pageFirst = first;
    pageLast = std::min(first + pageSize, itemCount);
    forwardArrow->setOpacity(pageLast < itemCount ? kOpaque : kDimArrow);
    backArrow->setOpacity(pageFirst > 0 ? kOpaque : kDimArrow);
}
