#include "engine/core/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

namespace engine {
namespace {

using Job = std::function<void(std::size_t)>;

constexpr std::size_t kMostThreads = 8;  // A phone's cores. Each keeps memory of its own once it has used it.
constexpr std::size_t kSpare = 2;        // Results beyond one a thread that may wait to be taken.

/// What make(index) throws, if anything.
std::exception_ptr failureOf(const Job& make, std::size_t index) {
    try {
        make(index);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

/// The results that wait to be taken, oldest first, in room for as many as may wait at once. It takes all of its
/// memory as it is made, on the caller's thread: a worker that took a block, and was refused it, would end the process.
class Waiting {
public:
    explicit Waiting(std::size_t most) : slots_(most) {}

    bool empty() const { return size_ == 0; }
    /// Only while fewer than most wait.
    void push(std::size_t index) { slots_[(first_ + size_++) % slots_.size()] = index; }
    std::size_t pop() {
        const std::size_t index = slots_[first_];
        first_ = (first_ + 1) % slots_.size();
        --size_;
        return index;
    }

private:
    std::vector<std::size_t> slots_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

/// The work of one call: what has begun, what is made and waits to be taken, how much was taken, and what failed.
/// Outside make, a worker takes no memory.
class Line {
public:
    Line(std::size_t count, std::size_t most) : count_(count), most_(most), made_(most) {}

    /// Makes what there is to make, until nothing is left or something failed.
    void help(const Job& make) {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return begun_ == count_ || mayBegin(); });
            if (begun_ == count_) return;
            const std::size_t index = begun_++;
            lock.unlock();
            const std::exception_ptr failure = failureOf(make, index);
            lock.lock();
            finish(index, failure);
        }
    }
    /// Takes every result as it is made, until all are taken or something failed.
    void takeAll(const Job& take) {
        std::unique_lock lock(mutex_);
        while (taken_ < count_) {
            changed_.wait(lock, [&] { return !made_.empty() || failure_; });
            if (failure_) return;
            const std::size_t index = made_.pop();
            lock.unlock();
            take(index);
            lock.lock();
            ++taken_;
            changed_.notify_all();
        }
    }
    /// Lets the workers stop, if taking ended early.
    void stop() {
        const std::scoped_lock lock(mutex_);
        begun_ = count_;
        changed_.notify_all();
    }
    /// Throws what the first make that failed threw. Only once the workers are joined.
    void throwFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    // What has begun and is not yet taken is being made or waits: either holds what it makes.
    bool mayBegin() const { return begun_ < count_ && begun_ - taken_ < most_; }

    // As on one thread, nothing is begun after a failure.
    void finish(std::size_t index, const std::exception_ptr& failure) {
        if (!failure) {
            made_.push(index);  // Never more than most wait: as many as have begun and are not taken.
        } else if (!failure_) {
            failure_ = failure;
            begun_ = count_;
        }
        changed_.notify_all();
    }

    const std::size_t count_;
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t begun_ = 0;
    std::size_t taken_ = 0;
    Waiting made_;
    std::exception_ptr failure_;
};

/// Ends the workers' waiting however taking ends: a worker left waiting to have its result taken is never joined.
struct Stopping {
    Line& line;
    ~Stopping() { line.stop(); }
};

/// Starts as many of the workers as can be had, and takes what they make. False if not one could be started.
bool takeFromWorkers(Line& line, std::size_t threads, const StartThread& start, const Job& make, const Job& take) {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    const Stopping stopping{line};  // Before the first worker starts, and ended before any is joined.
    while (workers.size() < threads) {
        try {
            workers.push_back(start([&line, &make] { line.help(make); }));
        } catch (const std::system_error&) {
            break;  // As on a phone short of memory: those that started do the rest.
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    if (workers.empty()) return false;
    // This thread only takes, so that a result is put to use as soon as it is made, however long the next one takes.
    line.takeAll(take);
    return true;
}

void oneAfterAnother(std::size_t count, const Job& make, const Job& take) {
    for (std::size_t index = 0; index < count; ++index) {
        make(index);
        take(index);
    }
}

}  // namespace

void sideBySide(std::size_t count, const Job& make, const Job& take) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    sideBySide(count, make, take, std::min(cores, kMostThreads),
               [](std::function<void()> work) { return std::jthread(std::move(work)); });
}

void sideBySide(std::size_t count, const Job& make, const Job& take, std::size_t threads, const StartThread& start) {
    threads = std::min(threads, count);
    if (threads > 1) {
        Line line(count, threads + kSpare);
        if (takeFromWorkers(line, threads, start, make, take)) {
            line.throwFailure();
            return;
        }
    }
    oneAfterAnother(count, make, take);
}

}  // namespace engine
