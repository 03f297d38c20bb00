#pragma once
// What a player keeps of its equipment beside the items it wears: the slot types and base parts its gear is
// told by, the changes held back while it uses furniture that hides equipment, the base parts hidden on request,
// and the marks of an equipment rebuild (the render effects taken off and what to apply again at its end).
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "Platform/GamePlugin/CEquipItem.h"

class CItem;

class PlayerEquipment
{
public:
    // The equipment slot types of the gear and the costumes (beside the character's weapon, left-hand, body and
    // costume weapon slots), the hair's and the face's, the base parts (1 to 6) of the hair, the body and the
    // lower body, and the item-table slot kind of a cover mask's first position.
    static constexpr uint8_t kHeadGearSlot = 3;
    static constexpr uint8_t kLowerGearSlot = 6;
    static constexpr uint8_t kUnderwearSlot = 7;
    static constexpr uint8_t kLinkedGearSlot = 11;
    static constexpr int32_t kHairSlot = 12;
    static constexpr uint8_t kFaceSlot = 13;
    static constexpr uint8_t kBodyLinkedSlot = 15;
    static constexpr int32_t kHairBasePart = 1;
    static constexpr int32_t kBodyBasePart = 3;
    static constexpr int32_t kLowerBasePart = 6;
    static constexpr uint8_t kFirstCoverKind = 11;
    // From this account age on the characters wear the alternative underwear; below it the age cover.
    static constexpr int32_t kAdultAge = 15;

    // A change held back while the player uses furniture that hides equipment.
    struct PendingEquip
    {
        uint64_t serverId = 0;
        uint32_t itemId = 0;
        uint8_t upgrade = 0;
        bool operator==(const PendingEquip&) const = default;
    };
    // Underwear, hair and face always change at once.
    static bool ChangesAtOnce(uint8_t type);
    // The slot's change waits in the pending table: no item clears the slot's entry, an item other than a set
    // part takes it.
    void HoldChange(uint8_t type, const CItem* item, int32_t subModelIndex);
    const std::array<PendingEquip, CEquipItem::kSlotCount>& GetPendingEquipment() const { return m_pendingEquip; }
    // The held changes, once the furniture lets them go; the table is empty afterwards.
    std::array<PendingEquip, CEquipItem::kSlotCount> TakePendingEquipment() { return std::exchange(m_pendingEquip, {}); }

    void SetBaseItemHidden(int32_t slot, bool hidden) { m_hiddenBaseItems[slot] = hidden; }
    bool IsBaseItemHidden(int32_t slot) const;

    // The marks of a rebuild: the render effects taken off, the scene memberships they had, the textures that
    // the changed slots need again.
    static constexpr uint32_t kRebuildDetached = 0x1;
    static constexpr uint32_t kRebuildMotionBlur = 0x2;
    static constexpr uint32_t kRebuildRimLight = 0x4;
    static constexpr uint32_t kRebuildFakeHdr = 0x8;
    static constexpr uint32_t kRebuildUnderwear = 0x10000;
    static constexpr uint32_t kRebuildSocks = 0x20000;
    uint32_t GetRebuildFlags() const { return m_rebuildFlags; }
    void AddRebuildFlags(uint32_t flags) { m_rebuildFlags |= flags; }
    bool HasRebuildFlags(uint32_t flags) const { return (m_rebuildFlags & flags) != 0; }
    // The rebuild has ended.
    void ClearRebuildFlags() { m_rebuildFlags = 0; }
    bool AreRenderEffectsAttached() const { return !HasRebuildFlags(kRebuildDetached); }

private:
    std::array<PendingEquip, CEquipItem::kSlotCount> m_pendingEquip{};
    std::map<int32_t, bool> m_hiddenBaseItems;
    uint32_t m_rebuildFlags = 0;
};
