#pragma once
// An allocator that overwrites every block before it goes back to the heap, for buffers that may hold a
// secret (the requests held under the packet lock): no copy survives a reallocation or the buffer's end.
#include "GameClient/Network/Senders/RequestRow.h"

#include <cstddef>
#include <memory>

template <class T>
struct WipingAllocator
{
    using value_type = T;

    WipingAllocator() = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return std::allocator<T>{}.allocate(count); }
    void deallocate(T* block, std::size_t count) noexcept
    {
        WipeSecret(block, count * sizeof(T));
        std::allocator<T>{}.deallocate(block, count);
    }

    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept
    {
        return true;
    }
};
