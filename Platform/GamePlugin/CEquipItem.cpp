#include "Platform/GamePlugin/CEquipItem.h"

namespace
{
// Item-table slot kinds 11 to 23 are the gear and costume positions 0 to 12: positions 0 to 9 are the slot
// types 2 to 11, positions 10 to 12 the types 14 to 16.
constexpr uint8_t kFirstPositionKind = 11;
constexpr uint8_t kPositionTypes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16};

// Base part and the slot type it stands in for: hair, face, body, and the three gear slots that show skin.
struct BasePart
{
    uint8_t part;
    uint8_t type;
};
constexpr BasePart kBaseParts[] = {{1, 12}, {2, 13}, {3, 8}, {4, 6}, {5, 11}, {6, 15}};
} // namespace

CItem* CEquipItem::GetEquipItem(uint8_t slot)
{
    return slot < kSlotCount ? &m_slots[slot] : nullptr;
}

const CItem* CEquipItem::GetEquipItem(uint8_t slot) const
{
    return slot < kSlotCount ? &m_slots[slot] : nullptr;
}

CItem* CEquipItem::GetBaseEquipItem(uint8_t part)
{
    return part >= 1 && part <= kBasePartCount ? &m_baseParts[part] : nullptr;
}

bool CEquipItem::IsEquip(uint8_t slot) const
{
    return slot < kSlotCount && m_slots[slot].IsValid();
}

bool CEquipItem::SetEquipItem(uint8_t slot, const CItem& item)
{
    if (slot >= kSlotCount) return false;
    m_slots[slot] = item;
    return true;
}

void CEquipItem::ClearEquipItem(uint8_t slot)
{
    if (slot < kSlotCount) m_slots[slot] = CItem();
}

void CEquipItem::SetHairColor(const Colour& first, const Colour& second, const Colour& third)
{
    m_hairColours = {first, second, third};
}

void CEquipItem::SetBodyColor(const Colour& first, const Colour& second, const Colour& third)
{
    m_bodyColours = {first, second, third};
}

void CEquipItem::ChangeSocks(const std::string& texture, const Colour& colour)
{
    m_socksTexture = texture;
    m_socksColour = colour;
}

void CEquipItem::ChangeUnderwear(const std::string& texture, int32_t lower)
{
    (lower ? m_lowerUnderwear : m_upperUnderwear) = texture;
}

void CEquipItem::SetBodySyncedItem(uint8_t slot, bool synced)
{
    if (slot < kSlotCount) m_bodySynced[slot] = synced;
}

void CEquipItem::DeleteAllEquipItem()
{
    for (CItem& item : m_slots)
        item = CItem();
}

// The item-table kinds 11 to 23 are the list positions 0 to 12, so both conversions share the position table.
uint8_t CEquipItem::ItemTableIDToItemType(uint8_t kind)
{
    if (kind == 1) return 0;
    if (kind == 2) return 1;
    if (kind < kFirstPositionKind) return kNone;
    return ItemSlotToEquipSlot(kSelectorGear, static_cast<uint8_t>(kind - kFirstPositionKind));
}

uint8_t CEquipItem::ItemSlotToEquipSlot(uint8_t selector, uint8_t position)
{
    if (selector == kSelectorWeapons) return position <= 1 ? position : kNone;
    if (selector != kSelectorGear && selector != kSelectorCostume) return kNone;
    return position < std::size(kPositionTypes) ? kPositionTypes[position] : kNone;
}

uint8_t CEquipItem::ItemTypeToBaseEquip(uint8_t type)
{
    for (const BasePart& base : kBaseParts)
        if (base.type == type) return base.part;
    return kNone;
}

uint8_t CEquipItem::BaseEquipToItemType(uint8_t part)
{
    for (const BasePart& base : kBaseParts)
        if (base.part == part) return base.type;
    return kNone;
}
