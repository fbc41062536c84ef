#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "engine/core/SideBySide.h"
#include "tests/refused_memory/RefusingHeap.h"

namespace {

// Such a worker ended the process: it kept each result for taking in a block of its own every 64 results. What its
// job asks for is refused to the job, which fails as any job may.
TEST(SideBySide, AWorkerRefusedAllMemoryStillEndsWithEveryResultTakenOrWithWhatFailed) {
    constexpr std::size_t kCount = 200;
    constexpr std::size_t kNever = kCount;
    const engine::StartThread refusedAll = [](std::function<void()> work) {
        return std::jthread([work = std::move(work)] {
            const HeapRefusingThisThread refused;
            work();
        });
    };
    for (const std::size_t asking : {kNever, std::size_t{150}}) {
        SCOPED_TRACE(testing::Message() << "make " << asking << " asks for memory");
        std::vector<std::atomic<int>> made(kCount);
        std::vector<int> taken(kCount);
        bool threw = false;
        try {
            engine::sideBySide(
                kCount,
                [&](std::size_t index) {
                    if (index == asking) std::make_unique<int>();
                    ++made[index];
                },
                [&](std::size_t index) { ++taken[index]; }, 4, refusedAll);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        EXPECT_EQ(threw, asking != kNever);
        for (std::size_t index = 0; index < kCount; ++index) {
            EXPECT_LE(taken[index], made[index]) << index;
            if (asking == kNever) {
                EXPECT_EQ(taken[index], 1) << index;
            }
        }
    }
}

}  // namespace
