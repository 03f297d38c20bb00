#pragma once
// The growable array in which dialogs keep their slots: a count, a capacity and a grow-by step (0: half the
// capacity, at least 4). Growing past the capacity moves the slots into new storage, so dialogs refer to a
// slot by its index, not by its address. Indexes come from movies and the server, so every access is checked.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "GameClient/Core/BoundedIndex.h"

template <class Slot> class VUserInterfaceSlotArray
{
public:
    static constexpr int32_t kKeepGrowBy = -1;

    // Grows (default-constructing the added slots) or shrinks (destroying the slots past the count) to
    // `count`; a grow-by other than -1 replaces the stored one; count 0 with freeWhenEmpty frees the storage.
    void SetSize(int32_t count, int32_t growBy = kKeepGrowBy, bool freeWhenEmpty = true)
    {
        count = std::max(count, 0);
        if (growBy != kKeepGrowBy) m_growBy = growBy;
        if (count == 0 && freeWhenEmpty)
        {
            std::vector<Slot>().swap(m_slots);
            m_capacity = 0;
            return;
        }
        if (m_capacity == 0 && count > 0)
            m_capacity = std::max(count, growBy);
        else if (m_capacity < count)
            m_capacity = std::max(m_capacity + GrowStep(), count);
        m_slots.reserve(static_cast<size_t>(m_capacity));
        m_slots.resize(static_cast<size_t>(count));
    }

    int32_t GetSize() const { return static_cast<int32_t>(m_slots.size()); }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t GetGrowBy() const { return m_growBy; }
    // The slot at the index; null (with one log line) outside the array.
    Slot* At(int32_t index)
    {
        if (!IsIndexInRange("VUserInterfaceSlotArray::At", index, m_slots.size())) return nullptr;
        return &m_slots[static_cast<size_t>(index)];
    }
    const Slot* At(int32_t index) const { return const_cast<VUserInterfaceSlotArray*>(this)->At(index); }
    auto begin() { return m_slots.begin(); }
    auto end() { return m_slots.end(); }

private:
    int32_t GrowStep() const { return m_growBy > 0 ? m_growBy : std::max(m_capacity / 2, 4); }

    std::vector<Slot> m_slots;
    int32_t m_capacity = 0;
    int32_t m_growBy = 0;
};
