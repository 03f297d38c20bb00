#pragma once
// A character's equipment: seventeen equipment slots (0 weapon, 1 left-hand item, 2 to 11 gear, 14 costume
// weapon, 15 and 16 costume parts, 12 hair, 13 face) and six base body parts (1 to 6) that show where no item
// covers them. The plug-in also turns the tables' slot kinds into its slot types.
#include "Platform/GamePlugin/CItem.h"

#include <array>
#include <cstdint>

class CEquipItem
{
public:
    static constexpr uint8_t kSlotCount = 17;
    static constexpr uint8_t kBasePartCount = 6;
    static constexpr uint8_t kNone = 255;

    // The item of the slot; null for a slot past the last.
    CItem* GetEquipItem(uint8_t slot);
    const CItem* GetEquipItem(uint8_t slot) const;
    // The base part 1 to 6; null for any other.
    CItem* GetBaseEquipItem(uint8_t part);
    // The slot holds a valid item.
    bool IsEquip(uint8_t slot) const;
    // Copies the item's record into the slot (the slot's entities are released first).
    bool SetEquipItem(uint8_t slot, const CItem& item);
    void ClearEquipItem(uint8_t slot);
    void DeleteAllEquipItem();

    void SetAlwaysUpdateAnimations(bool always) { m_alwaysUpdateAnimations = always; }
    bool GetAlwaysUpdateAnimations() const { return m_alwaysUpdateAnimations; }
    void SetCurrentSequencePosition(float position, int32_t) { m_sequencePosition = position; }
    float GetCurrentSequencePosition() const { return m_sequencePosition; }
    void ReloadAnimation() { ++m_animationReloads; }
    int32_t GetAnimationReloadCount() const { return m_animationReloads; }

    // The item-table slot kind of tb_Item_Classify (1 weapon, 2 second weapon, 11 to 23 the gear and costume
    // positions 0 to 12) to the equipment slot type; 255 for any other kind.
    static uint8_t ItemTableIDToItemType(uint8_t kind);
    // The base part that shows in an equipment slot type without an item, and back; 255 for none.
    static uint8_t ItemTypeToBaseEquip(uint8_t type);
    static uint8_t BaseEquipToItemType(uint8_t part);
    // A position of a character record's item lists to its equipment slot type: selector 0 (weapons) takes
    // positions 0 and 1 to 0 and 1; selectors 2 (gear) and 3 (costumes) take 0 to 9 to 2 to 11, and 10, 11
    // and 12 to 14, 15 and 16; anything else is 255.
    static constexpr uint8_t kSelectorWeapons = 0;
    static constexpr uint8_t kSelectorGear = 2;
    static constexpr uint8_t kSelectorCostume = 3;
    static uint8_t ItemSlotToEquipSlot(uint8_t selector, uint8_t position);

private:
    std::array<CItem, kSlotCount> m_slots;
    std::array<CItem, kBasePartCount + 1> m_baseParts;
    bool m_alwaysUpdateAnimations = false;
    float m_sequencePosition = 0.0f;
    int32_t m_animationReloads = 0;
};
