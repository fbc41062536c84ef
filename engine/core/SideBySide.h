#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls make(i) for every i below count, side by side on a few worker threads, and take(i) on this thread only, as
/// soon as make(i) is done: results are taken in the order in which they are made. Few results are made or wait to be
/// taken at once, so that what they hold does not pile up. With one core, or one thing to make, all is done on this
/// thread, in order of i. Every worker is joined before it returns.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take);

}  // namespace engine
