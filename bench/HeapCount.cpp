#include "bench/HeapCount.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local size_t t_allocations = 0;
thread_local size_t t_bytes = 0;
} // namespace

size_t Bench::ThreadHeapAllocations()
{
    return t_allocations;
}

size_t Bench::ThreadHeapBytes()
{
    return t_bytes;
}

// Not inlined, so that the compiler never pairs a caller's new with this free.
[[gnu::noinline]] void* operator new(size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    ++t_allocations;
    t_bytes += size;
    return block;
}

// The replaced new above takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}
#pragma GCC diagnostic pop
