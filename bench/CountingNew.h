#pragma once
// Replaces the global operator new and delete with versions that count every allocation, so a
// benchmark can report allocations per iteration. Include it in exactly one source file of a
// benchmark program.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace CountingNew {

inline std::atomic<long> allocations{0};
inline thread_local long threadAllocations = 0;

inline long Count() { return allocations.load(std::memory_order_relaxed); }
// The calling thread's allocations alone (a frame's on the main thread, without the workers').
inline long ThreadCount() { return threadAllocations; }
// When set, called at every allocation (a benchmark tracing where its frames allocate); it must
// guard itself against the allocations it makes.
inline void (*onAllocation)() = nullptr;

inline void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    if (onAllocation) onAllocation();
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

inline void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace CountingNew

void* operator new(std::size_t size) { return CountingNew::AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return CountingNew::AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountingNew::AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountingNew::AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountingNew::Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountingNew::Allocate(size, 0); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
