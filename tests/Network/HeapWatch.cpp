// The global operator new and delete of the program that links this file: malloc and free, with each block's
// size kept in front of it so that a block can be looked into when it is given back.
#include "tests/Network/HeapWatch.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
constexpr std::size_t kHeader = alignof(std::max_align_t);

thread_local std::size_t t_allocations = 0;
thread_local Testing::HeapWatch::Lookout* t_lookout = nullptr;
} // namespace

namespace Testing::HeapWatch
{
std::size_t AllocationsOnThisThread()
{
    return t_allocations;
}

Lookout::Lookout(std::vector<std::string> patterns) : m_patterns(std::move(patterns)), m_previous(t_lookout)
{
    t_lookout = this;
}

Lookout::~Lookout()
{
    t_lookout = m_previous;
}

void Lookout::Inspect(const void* block, std::size_t size)
{
    for (const std::string& pattern : m_patterns)
    {
        if (!pattern.empty() && ::memmem(block, size, pattern.data(), pattern.size()))
        {
            ++m_found;
            return;
        }
    }
}
} // namespace Testing::HeapWatch

// Every form without an alignment goes through this pair: a sanitizer's runtime brings its own array and nothrow
// forms, and a block from one of those given back here (or one from here given back there) would be a bad free.
// Not inlined, so that the compiler never pairs a caller's new with this free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, &size, sizeof(size));
    ++t_allocations;
    return block + kHeader;
}

[[gnu::noinline]] void operator delete(void* pointer) noexcept
{
    if (!pointer)
        return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    if (t_lookout)
    {
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof(size));
        t_lookout->Inspect(pointer, size);
    }
    std::free(block);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return operator new(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

void operator delete[](void* pointer) noexcept
{
    operator delete(pointer);
}

void operator delete[](void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

void operator delete(void* pointer, const std::nothrow_t&) noexcept
{
    operator delete(pointer);
}

void operator delete[](void* pointer, const std::nothrow_t&) noexcept
{
    operator delete(pointer);
}
