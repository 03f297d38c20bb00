#pragma once
// The storage of one table and a typed view of it. A table keeps its records in one block in ascending order of
// the record's key widened to 64 bits, and a look-up searches the block itself by halves, so that a table costs no
// index beside its records and a record never moves once the load has stored it. A file's records are usually in
// key order already and are then kept as read; otherwise they are put in order once. When a file holds a key twice,
// the later record is the one kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <vector>

class TableRecordMap
{
public:
    // Takes the records read from a file, in file order, and the block their texts point into.
    template <class Record, class Texts> void Assign(std::vector<Record> records, Texts texts)
    {
        auto* block = new Held<Record, Texts>{InKeyOrder(std::move(records)), std::move(texts)};
        m_block = Block(block, [](void* held) { delete static_cast<Held<Record, Texts>*>(held); });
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

    // The record under the widened key; null when there is none.
    const void* Find(int64_t key) const { return m_count > 0 ? m_find(*this, key) : nullptr; }
    // The record at the place in key order; the place is below size().
    const void* At(size_t place) const { return m_first + place * m_stride; }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    using Block = std::unique_ptr<void, void (*)(void*)>;
    // The records and the block their texts point into.
    template <class Record, class Texts> struct Held
    {
        std::vector<Record> records;
        Texts texts;
    };

    template <class Record> static int64_t KeyOf(const Record& record) { return static_cast<int64_t>(record.id); }

    template <class Record> static const void* FindIn(const TableRecordMap& map, int64_t key)
    {
        const auto* first = reinterpret_cast<const Record*>(map.m_first);
        const Record* found = std::lower_bound(first, first + map.m_count, key, [](const Record& record, int64_t wanted)
                                               { return KeyOf(record) < wanted; });
        return found != first + map.m_count && KeyOf(*found) == key ? found : nullptr;
    }

    template <class Record> static std::vector<Record> InKeyOrder(std::vector<Record> records)
    {
        const auto ascending = [](const Record& left, const Record& right) { return KeyOf(left) < KeyOf(right); };
        if (std::adjacent_find(records.begin(), records.end(), [&](const Record& left, const Record& right)
                               { return !ascending(left, right); }) == records.end())
            return records;
        std::vector<size_t> order(records.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t left, size_t right) { return ascending(records[left], records[right]); });
        // Of a run of equal keys the last in file order stays, as a later row replaces an earlier one.
        std::vector<Record> sorted;
        sorted.reserve(order.size());
        for (size_t i = 0; i < order.size(); ++i)
        {
            if (i + 1 < order.size() && KeyOf(records[order[i + 1]]) == KeyOf(records[order[i]]))
                continue;
            sorted.push_back(std::move(records[order[i]]));
        }
        return sorted;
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
