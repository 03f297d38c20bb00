#pragma once
// The storage of one table and a typed view of it. Every table shares one map type, keyed by the record's
// key widened to 64 bits and holding each record once on the heap, so the maps of two hundred record types
// cost one template instantiation and a record never moves once it is stored.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>

struct TableRecordDeleter
{
    void (*destroy)(void*) = nullptr;
    void operator()(void* record) const { destroy(record); }
};

// A struct rather than an alias, so that the table manager's header can name it without the map's headers.
struct TableRecordMap : std::map<int64_t, std::unique_ptr<void, TableRecordDeleter>>
{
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

        const Record& operator*() const { return *static_cast<const Record*>(m_position->second.get()); }
        const Record* operator->() const { return static_cast<const Record*>(m_position->second.get()); }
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
