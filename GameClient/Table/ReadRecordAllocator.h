#pragma once
// The allocator of a table's block of records while the table is read. A record added for its read with
// emplace_back() is left as the allocation gave it, not made zero first: the reader writes every byte of it
// (TableFileReader::ReadFields), so that zeroing it would only be written over. A record is an aggregate of
// fixed-width values and texts with no destructor of its own, a type whose objects the allocation itself makes.
// A record added from another (a move or a copy) is constructed as with the standard allocator.
#include <cstddef>
#include <memory>
#include <utility>

template <class T> struct ReadRecordAllocator
{
    using value_type = T;

    ReadRecordAllocator() = default;
    template <class Other> ReadRecordAllocator(const ReadRecordAllocator<Other>&) noexcept {}

    T* allocate(size_t count) { return std::allocator<T>{}.allocate(count); }
    void deallocate(T* place, size_t count) noexcept { std::allocator<T>{}.deallocate(place, count); }

    // The record's read fills it.
    void construct(T*) noexcept {}
    template <class... Args> void construct(T* place, Args&&... args)
    {
        std::construct_at(place, std::forward<Args>(args)...);
    }

    friend bool operator==(const ReadRecordAllocator&, const ReadRecordAllocator&) = default;
};
