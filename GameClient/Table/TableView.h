#pragma once
// The storage of one table and a typed view of it. A table keeps its records in one block, in file order, and an
// index of (key, record) sorted by the record's key widened to 64 bits, so that every table shares one index type
// (two hundred record types cost one template instantiation of it) and a record never moves once the load has
// stored it. When a file holds a key twice, the later record is the one found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class TableRecordMap
{
public:
    struct Entry
    {
        int64_t key;
        const void* record;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    // Takes the records read from a file, in file order, with each record's widened key.
    template <class Record> void Assign(std::vector<Record> records, const std::vector<int64_t>& keys)
    {
        auto* block = new std::vector<Record>(std::move(records));
        m_block = Block(block, [](void* held) { delete static_cast<std::vector<Record>*>(held); });
        m_entries.clear();
        m_entries.reserve(block->size());
        for (size_t i = 0; i < block->size(); ++i)
            m_entries.push_back(Entry{keys[i], &(*block)[i]});
        KeepLastOfEachKey();
    }
    void clear()
    {
        m_entries.clear();
        m_entries.shrink_to_fit();
        m_block.reset();
    }

    // The record under the widened key; null when there is none.
    const void* Find(int64_t key) const
    {
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                            [](const Entry& entry, int64_t wanted) { return entry.key < wanted; });
        return found != m_entries.end() && found->key == key ? found->record : nullptr;
    }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    using Block = std::unique_ptr<void, void (*)(void*)>;

    void KeepLastOfEachKey()
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& left, const Entry& right) { return left.key < right.key; });
        // Of a run of equal keys the last in file order stays, as a later row replaces an earlier one.
        size_t kept = 0;
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            if (i + 1 < m_entries.size() && m_entries[i + 1].key == m_entries[i].key)
                continue;
            m_entries[kept++] = m_entries[i];
        }
        m_entries.resize(kept);
    }

    std::vector<Entry> m_entries;
    Block m_block{nullptr, [](void*) {}};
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
        explicit Iterator(TableRecordMap::const_iterator position) : m_position(position) {}

        const Record& operator*() const { return *static_cast<const Record*>(m_position->record); }
        const Record* operator->() const { return static_cast<const Record*>(m_position->record); }
        Iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        TableRecordMap::const_iterator m_position;
    };

    explicit TableView(const TableRecordMap& records) : m_records(&records) {}

    Iterator begin() const { return Iterator(m_records->begin()); }
    Iterator end() const { return Iterator(m_records->end()); }
    size_t size() const { return m_records->size(); }
    bool empty() const { return m_records->empty(); }

private:
    const TableRecordMap* m_records;
};
