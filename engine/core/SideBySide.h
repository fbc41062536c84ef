#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls make(i) for every i below count, side by side on a few worker threads and on this one, and take(i) on this
/// thread only, in order of i, as soon as make(i) is done. Few results wait to be taken at once, so that what they
/// hold does not pile up. Every worker is joined before it returns.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take);

}  // namespace engine
