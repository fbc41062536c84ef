/*
 * Replaces the global operator new and delete with versions on malloc and free that can be told to
 * throw std::bad_alloc. allocate consults two switches: a range of sizes shared by all threads,
 * and a flag that each thread has for itself. The two classes turn these on when made and off when
 * destroyed.
 */
#include "tests/refused_memory/RefusingHeap.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Only this program replaces the heap: every other test runs on the sanitizers' own, which sees a block freed the wrong
// way.
namespace {

// From SIZE_MAX up to 0 is an empty range, so nothing is refused until a test asks.
std::atomic<std::size_t> leastRefused = SIZE_MAX;
std::atomic<std::size_t> mostRefused = 0;
thread_local bool refusedHere = false;

void* allocate(std::size_t bytes) {
    if (refusedHere || (bytes >= leastRefused && bytes <= mostRefused)) throw std::bad_alloc();
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t bytes) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t& /*nothrow*/) noexcept { return allocateOrNull(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t& /*nothrow*/) noexcept { return allocateOrNull(bytes); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*bytes*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*bytes*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*nothrow*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*nothrow*/) noexcept { std::free(memory); }

HeapRefusing::HeapRefusing(std::size_t least, std::size_t most) {
    // The upper bound goes first, as the range stays shut to other threads until the lower one
    // drops. The destructor shuts it in the opposite order.
    mostRefused = most;
    leastRefused = least;
}

HeapRefusing::~HeapRefusing() {
    leastRefused = SIZE_MAX;
    mostRefused = 0;
}

HeapRefusingThisThread::HeapRefusingThisThread() { refusedHere = true; }

HeapRefusingThisThread::~HeapRefusingThisThread() { refusedHere = false; }
