#include "engine/core/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kMostThreads = 8;  // A phone's cores. Each keeps memory of its own once it has used it.
constexpr std::size_t kSpare = 2;        // Results beyond one a thread that may wait to be taken.

/// The work of one call: what has begun, what is made and waits to be taken, and how much was taken.
class Line {
public:
    Line(std::size_t count, std::size_t most) : count_(count), most_(most) {}

    /// Makes what there is to make, until nothing is left.
    void help(const std::function<void(std::size_t)>& make) {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return begun_ == count_ || mayBegin(); });
            if (begun_ == count_) return;
            const std::size_t index = begun_++;
            lock.unlock();
            make(index);
            lock.lock();
            made_.push_back(index);
            changed_.notify_all();
        }
    }
    /// Takes every result as it is made.
    void takeAll(const std::function<void(std::size_t)>& take) {
        std::unique_lock lock(mutex_);
        while (taken_ < count_) {
            changed_.wait(lock, [&] { return !made_.empty(); });
            const std::size_t index = made_.front();
            made_.pop_front();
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

private:
    // What has begun and is not yet taken is being made or waits: either holds what it makes.
    bool mayBegin() const { return begun_ < count_ && begun_ - taken_ < most_; }

    const std::size_t count_;
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t begun_ = 0;
    std::size_t taken_ = 0;
    std::deque<std::size_t> made_;
};

}  // namespace

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({count, cores, kMostThreads});
    if (threads <= 1) {
        for (std::size_t index = 0; index < count; ++index) {
            make(index);
            take(index);
        }
        return;
    }
    // This thread only takes, so that a result is put to use as soon as it is made, however long the next one takes.
    Line line(count, threads + kSpare);
    std::vector<std::jthread> workers;
    for (std::size_t worker = 0; worker < threads; ++worker) workers.emplace_back([&] { line.help(make); });
    struct Stopping {
        Line& line;
        ~Stopping() { line.stop(); }
    } stopping{line};  // Before the workers are joined, however taking ends.
    line.takeAll(take);
}

}  // namespace engine
