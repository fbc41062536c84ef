#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace engine {

/// Calls make(i) for every i below count, side by side on a few worker threads, and take(i) on this thread only, as
/// soon as make(i) is done: results are taken in the order in which they are made. Few results are made or wait to be
/// taken at once, so that what they hold does not pile up. With one core, or one thing to make, all is done on this
/// thread, in order of i. Every worker is joined before it returns.
///
/// What make or take throws reaches the caller once every worker is joined, as it would with all done on this
/// thread; nothing more is begun after it, and what was made but not taken is left so. A worker that cannot be
/// started is done without: those that did start share the work, or this thread does all of it. A worker takes no
/// memory but what make takes, so that memory refused to it is refused to make, and thrown as above.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take);

/// Begins a thread that does the work, or throws std::system_error, as std::jthread does, if it cannot.
using StartThread = std::function<std::jthread(std::function<void()>)>;
/// The same with at most `threads` workers, each begun by start: a test gives one that fails.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take, std::size_t threads, const StartThread& start);

}  // namespace engine
