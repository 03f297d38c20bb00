#pragma once
// The engine base library's hash map keyed by a 32-bit id. A key lives in bucket key % bucket count; the walk
// visits the buckets in ascending order and, inside a bucket, the newest association first, so "the first
// match in map order" is the same in every run. Removing a key keeps the order of the others.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Value> class IntHashMap
{
public:
    static constexpr uint32_t kDefaultBuckets = 17;
    static constexpr uint32_t kDefaultBlockSize = 10;

    explicit IntHashMap(uint32_t buckets = kDefaultBuckets, uint32_t blockSize = kDefaultBlockSize)
        : m_buckets(buckets == 0 ? 1 : buckets), m_blockSize(blockSize)
    {
    }

    size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    uint32_t GetBucketCount() const { return static_cast<uint32_t>(m_buckets.size()); }
    uint32_t GetBlockSize() const { return m_blockSize; }

    Value* Find(uint32_t key)
    {
        for (auto& association : Bucket(key))
            if (association.first == key) return &association.second;
        return nullptr;
    }
    const Value* Find(uint32_t key) const { return const_cast<IntHashMap*>(this)->Find(key); }
    bool Contains(uint32_t key) const { return Find(key) != nullptr; }

    // A key already held takes the new value in place and keeps its position in the walk.
    Value& Set(uint32_t key, Value value)
    {
        if (Value* held = Find(key))
        {
            *held = std::move(value);
            return *held;
        }
        // The bucket is stored oldest first; the walk reads it backwards.
        auto& bucket = Bucket(key);
        bucket.emplace_back(key, std::move(value));
        ++m_count;
        return bucket.back().second;
    }

    bool Remove(uint32_t key)
    {
        auto& bucket = Bucket(key);
        for (auto it = bucket.begin(); it != bucket.end(); ++it)
        {
            if (it->first != key) continue;
            bucket.erase(it);
            --m_count;
            return true;
        }
        return false;
    }

    void RemoveAll()
    {
        for (auto& bucket : m_buckets)
            bucket.clear();
        m_count = 0;
    }

    // Calls visit(key, value) in map order; visit returns true to stop the walk. The map must not change while
    // it is walked. Returns whether the walk was stopped.
    template <class Visit> bool FindIf(Visit&& visit) const
    {
        for (const auto& bucket : m_buckets)
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
                if (visit(it->first, it->second)) return true;
        return false;
    }
    template <class Visit> void ForEach(Visit&& visit) const
    {
        FindIf([&](uint32_t key, const Value& value)
               {
                   visit(key, value);
                   return false;
               });
    }
    // The keys in map order.
    std::vector<uint32_t> Keys() const
    {
        std::vector<uint32_t> keys;
        keys.reserve(m_count);
        ForEach([&](uint32_t key, const Value&) { keys.push_back(key); });
        return keys;
    }

private:
    std::vector<std::pair<uint32_t, Value>>& Bucket(uint32_t key) { return m_buckets[key % m_buckets.size()]; }

    std::vector<std::vector<std::pair<uint32_t, Value>>> m_buckets;
    uint32_t m_blockSize;
    size_t m_count = 0;
};
