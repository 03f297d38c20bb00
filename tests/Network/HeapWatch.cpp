// The global operator new and delete of the program that links this file: plain malloc and free, with a count
// of the blocks each thread allocates.
#include "tests/Network/HeapWatch.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local std::size_t t_allocations = 0;
} // namespace

namespace Testing::HeapWatch
{
std::size_t AllocationsOnThisThread()
{
    return t_allocations;
}
} // namespace Testing::HeapWatch

// Not inlined, so that the compiler never pairs a caller's new with this free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    ++t_allocations;
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
