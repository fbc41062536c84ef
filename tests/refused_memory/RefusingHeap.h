#pragma once

#include <cstddef>
#include <cstdint>

// The heap of this program refuses the blocks that a test asks it to, as the heap of a phone short of memory would.

/// While one lives, operator new refuses every block of least to most bytes, on any thread.
class HeapRefusing {
public:
    explicit HeapRefusing(std::size_t least, std::size_t most = SIZE_MAX);
    ~HeapRefusing();
    HeapRefusing(const HeapRefusing&) = delete;
    HeapRefusing& operator=(const HeapRefusing&) = delete;
};

/// While one lives, operator new refuses every block on the thread that made it.
class HeapRefusingThisThread {
public:
    HeapRefusingThisThread();
    ~HeapRefusingThisThread();
    HeapRefusingThisThread(const HeapRefusingThisThread&) = delete;
    HeapRefusingThisThread& operator=(const HeapRefusingThisThread&) = delete;
};
