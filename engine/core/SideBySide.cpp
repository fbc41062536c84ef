#include "engine/core/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kMostThreads = 8;  // A phone's cores. Each keeps memory of its own once it has used it.
constexpr std::size_t kSpare = 2;        // Results beyond one a thread that may wait to be taken.

/// The work of one call: which make(i) have begun and ended, and which results were taken.
class Line {
public:
    Line(std::size_t count, std::size_t ahead) : count_(count), ahead_(ahead), made_(count, false) {}

    /// Makes what there is to make, until nothing is left.
    void help(const std::function<void(std::size_t)>& make) {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return begun_ == count_ || mayBegin(); });
            if (begun_ == count_) return;
            makeNext(lock, make);
        }
    }
    /// Takes every result in order, making one itself while the next is not done.
    void takeAll(const std::function<void(std::size_t)>& make, const std::function<void(std::size_t)>& take) {
        std::unique_lock lock(mutex_);
        while (taken_ < count_) {
            if (made_[taken_]) {
                lock.unlock();
                take(taken_);
                lock.lock();
                ++taken_;
                changed_.notify_all();
            } else if (mayBegin()) {
                makeNext(lock, make);
            } else {
                changed_.wait(lock);
            }
        }
    }
    /// Lets the workers stop, if taking ended early.
    void stop() {
        const std::scoped_lock lock(mutex_);
        begun_ = count_;
        changed_.notify_all();
    }

private:
    bool mayBegin() const { return begun_ < count_ && begun_ < taken_ + ahead_; }

    void makeNext(std::unique_lock<std::mutex>& lock, const std::function<void(std::size_t)>& make) {
        const std::size_t index = begun_++;
        lock.unlock();
        make(index);
        lock.lock();
        made_[index] = true;
        changed_.notify_all();
    }

    const std::size_t count_;
    const std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t begun_ = 0;
    std::size_t taken_ = 0;
    std::vector<bool> made_;
};

}  // namespace

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& make,
                const std::function<void(std::size_t)>& take) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({count, cores, kMostThreads});
    Line line(count, threads + kSpare);
    std::vector<std::jthread> workers;
    for (std::size_t worker = 1; worker < threads; ++worker) workers.emplace_back([&] { line.help(make); });
    struct Stopping {
        Line& line;
        ~Stopping() { line.stop(); }
    } stopping{line};  // Before the workers are joined, however taking ends.
    line.takeAll(make, take);
}

}  // namespace engine
