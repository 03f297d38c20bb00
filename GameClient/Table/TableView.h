#pragma once
// The storage of one table and a typed view of it. A table keeps its records in one block in ascending order of
// the record's key widened to 64 bits, and a look-up searches the block itself by halves, so that a table costs no
// index beside its records and a record never moves once the load has stored it. The loader puts a file's records
// in that order (GameTableManager.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class TableRecordMap
{
public:
    // Takes the records of a table in ascending key order, each key once, and the block their texts point into.
    template <class Record, class Allocator, class Texts>
    void Assign(std::vector<Record, Allocator> records, Texts texts)
    {
        using Kept = Held<std::vector<Record, Allocator>, Texts>;
        auto* block = new Kept{std::move(records), std::move(texts)};
        m_block = Block(block, [](void* held) { delete static_cast<Kept*>(held); });
        m_first = reinterpret_cast<const char*>(block->records.data());
        m_count = block->records.size();
        m_stride = sizeof(Record);
        m_find = &FindIn<Record>;
    }
    void clear()
    {
        m_block.reset();
        m_first = nullptr;
        m_count = 0;
    }
    // The key a table is ordered by.
    template <class Record> static int64_t KeyOf(const Record& record) { return static_cast<int64_t>(record.id); }

    // The record under the widened key; null when there is none.
    const void* Find(int64_t key) const { return m_count > 0 ? m_find(*this, key) : nullptr; }
    // The record at the place in key order; the place is below size().
    const void* At(size_t place) const { return m_first + place * m_stride; }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    using Block = std::unique_ptr<void, void (*)(void*)>;
    // The records and the block their texts point into.
    template <class Records, class Texts> struct Held
    {
        Records records;
        Texts texts;
    };

    template <class Record> static const void* FindIn(const TableRecordMap& map, int64_t key)
    {
        const auto* first = reinterpret_cast<const Record*>(map.m_first);
        const Record* found = std::lower_bound(first, first + map.m_count, key, [](const Record& record, int64_t wanted)
                                               { return KeyOf(record) < wanted; });
        return found != first + map.m_count && KeyOf(*found) == key ? found : nullptr;
    }

    Block m_block{nullptr, [](void*) {}};
    const char* m_first = nullptr;
    size_t m_count = 0;
    size_t m_stride = 0;
    const void* (*m_find)(const TableRecordMap&, int64_t) = nullptr;
};

// The records of one table in ascending key order.
template <class Record> class TableView
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = const Record*;
        using reference = const Record&;

        Iterator() = default;
        Iterator(const TableRecordMap& records, size_t place) : m_records(&records), m_place(place) {}

        const Record& operator*() const { return *static_cast<const Record*>(m_records->At(m_place)); }
        const Record* operator->() const { return static_cast<const Record*>(m_records->At(m_place)); }
        Iterator& operator++()
        {
            ++m_place;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_place;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const TableRecordMap* m_records = nullptr;
        size_t m_place = 0;
    };

    explicit TableView(const TableRecordMap& records) : m_records(&records) {}

    Iterator begin() const { return Iterator(*m_records, 0); }
    Iterator end() const { return Iterator(*m_records, m_records->size()); }
    size_t size() const { return m_records->size(); }
    bool empty() const { return m_records->empty(); }

private:
    const TableRecordMap* m_records;
};
