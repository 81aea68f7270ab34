#include "drive/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocationCount{0};
// Only the thread that steps the game is counted: the desktop's stand-in server answers on threads of
// its own, and the rasteriser's and the music's threads are no part of the step.
thread_local bool countedThread = false;

}  // namespace

namespace drive {

void CountAllocationsOfThisThread() {
    countedThread = true;
}

std::uint64_t AllocationCount() {
    return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace drive

// Every plain form comes here, so that what one allocates another may free.
void* operator new(std::size_t size) {
    if (countedThread) allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countedThread) allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
