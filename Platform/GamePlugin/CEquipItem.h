#pragma once
// The plug-in's equipment of a character: the items it wears by equipment slot (17 slots), owned here.
#include "Platform/GamePlugin/CItem.h"

#include <array>
#include <cstdint>
#include <memory>

class CEquipItem
{
public:
    static constexpr int32_t kSlotCount = 17;

    // Null for an empty slot or one outside 0..16.
    CItem* GetEquipItem(int32_t slot) const
    {
        return slot >= 0 && slot < kSlotCount ? m_items[static_cast<size_t>(slot)].get() : nullptr;
    }
    void SetEquipItem(int32_t slot, std::unique_ptr<CItem> item)
    {
        if (slot >= 0 && slot < kSlotCount) m_items[static_cast<size_t>(slot)] = std::move(item);
    }

private:
    std::array<std::unique_ptr<CItem>, kSlotCount> m_items;
};
