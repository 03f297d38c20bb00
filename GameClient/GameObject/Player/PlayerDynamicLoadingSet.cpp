/*
 * Puts equipment on and takes it off a player through the player's own EquipChange, keeping beside
 * it a record per slot of what was last loaded. A change first passes a lookup in the item or
 * character-part tables, then the furniture check, which hands a held change over without touching
 * the record. Otherwise the render effects come off, the slots and sub-models change, and the
 * effects go back on, so each detach needs its reattach. Removing a linked item re-enters
 * LoadEquip to give the body item its other form.
 */
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <algorithm>

namespace
{
// Each character of the mask is one position, and anything but '0' counts as covered: "0110" gives
// positions 1 and 2.
std::vector<size_t> CoveredPositions(const tb_Item& row)
{
    std::vector<size_t> positions;
    for (size_t position = 0; position < row.slotCoverMask.size(); ++position)
        if (row.slotCoverMask[position] != u'0') positions.push_back(position);
    return positions;
}

// Mask positions count from 0 while the table's slot kinds for them begin at 11, so position 2 is
// looked up as kind 13. The result may be kNone, which callers must skip.
uint8_t TypeOfPosition(size_t position)
{
    return CEquipItem::ItemTableIDToItemType(static_cast<uint8_t>(position + PlayerEquipment::kFirstCoverKind));
}
} // namespace

const PlayerDynamicLoadingSet::Entry& PlayerDynamicLoadingSet::GetEntry(uint8_t slot) const
{
    // The result is a reference, so a slot past the table gets one shared empty entry that
    // outlives the call.
    static const Entry kNone;
    return slot < m_entries.size() ? m_entries[slot] : kNone;
}

void PlayerDynamicLoadingSet::LoadEquip(uint8_t slot, uint32_t id, uint64_t serverId, uint8_t upgrade)
{
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(id);
    if (slot == kAnySlot)
    {
        const tb_Item_Classify* classify =
            item ? GameTableManager::GetInstance()->FindItemClassify(item->Item_Classify) : nullptr;
        // Leaving before the detach keeps the render effects on when the id has no item or no
        // classify row.
        if (!classify) return;
        const uint8_t own = CEquipItem::ItemTableIDToItemType(classify->SlotType);
        const CItem worn(own, id, upgrade, serverId);
        m_owner.DetachRenderEffects();
        m_owner.EquipChange(&worn, 0, own);
        m_owner.ReattachRenderEffects();
        return;
    }
    if (slot >= m_entries.size()) return;
    // An id without an item row is tried as a character part, whose ids are 16 bits wide.
    const bool part = !item;
    if (part && !GameTableManager::GetInstance()->FindCharacterParts(static_cast<uint16_t>(id))) return;
    const CItem worn(slot, id, upgrade, serverId);
    if (!PlayerEquipment::ChangesAtOnce(slot) && m_owner.IsEquipmentHeldByFurniture())
    {
        // The entry, the covered slots and the sub-models stay as they are here; only the pending
        // mark tells that the player will look different later.
        m_owner.EquipChange(&worn, 0, slot);
        m_changePending = true;
        return;
    }
    m_owner.DetachRenderEffects();
    // This must run before the new item is worn: afterwards the search would find the new item
    // itself as sharing its own positions and empty its slot again.
    if (item) ClearCoverConflicts(id);
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->GetPlayerLoading(id, slot);
    m_entries[slot] = {0, static_cast<uint8_t>(part ? 1 : 0), id, serverId, upgrade};
    m_owner.EquipChange(&worn, 0, slot);
    if (item && item->subModelId != 0) m_owner.EquipSubModels(item->subModelId, id, serverId);
    m_owner.ReattachRenderEffects();
}

// Every slot covered by the new item and by a worn item that covers one of the same slots is emptied, so that
// the pieces a one-piece item replaces come off with the one-piece that stood in for them.
void PlayerDynamicLoadingSet::ClearCoverConflicts(uint32_t itemId)
{
    const tb_Item* incoming = GameTableManager::GetInstance()->GetItem(itemId);
    const CEquipItem* equip = m_owner.GetEquip();
    if (!incoming || !equip) return;
    const std::vector<size_t> covered = CoveredPositions(*incoming);
    for (const size_t position : covered)
    {
        for (uint8_t slot = 0; slot < m_entries.size(); ++slot)
        {
            const CItem* worn = equip->GetEquipItem(slot);
            const tb_Item* row = worn->IsValid() ? GameTableManager::GetInstance()->GetItem(worn->GetID()) : nullptr;
            // An empty slot or a worn character part has no item row and so covers nothing.
            if (!row) continue;
            const std::vector<size_t> wornCovered = CoveredPositions(*row);
            if (std::find(wornCovered.begin(), wornCovered.end(), position) == wornCovered.end()) continue;
            // Both masks are emptied, not just the shared position. If the new item covers 0 and 1
            // and a worn one covers 1 and 2, they meet at 1 and the slots of 0, 1 and 2 are all
            // cleared.
            for (const std::vector<size_t>* mask : {&covered, &wornCovered})
                for (const size_t clear : *mask)
                    if (const uint8_t type = TypeOfPosition(clear); type != CEquipItem::kNone)
                        m_owner.EquipChange(nullptr, 0, type);
        }
    }
}

void PlayerDynamicLoadingSet::RemoveEquip(uint8_t slot)
{
    if (slot >= m_entries.size()) return;
    if (!PlayerEquipment::ChangesAtOnce(slot) && m_owner.IsEquipmentHeldByFurniture())
    {
        m_owner.EquipChange(nullptr, 0, slot);
        return;
    }
    const CEquipItem* equip = m_owner.GetEquip();
    const CItem* worn = equip ? equip->GetEquipItem(slot) : nullptr;
    const tb_Item* row = worn && worn->IsValid() ? GameTableManager::GetInstance()->GetItem(worn->GetID()) : nullptr;
    if (!row) return;
    // The relink needs the removed item's id, so it comes while that item is still worn. It also
    // runs its own detach and reattach through LoadEquip, and therefore has to finish before the
    // detach below.
    if (slot == PlayerEquipment::kLinkedGearSlot && row->rollup != 0) RelinkBodyWithout(worn->GetID());
    const uint32_t subModelId = row->subModelId;
    m_owner.DetachRenderEffects();
    m_owner.EquipChange(nullptr, 0, slot);
    m_entries[slot] = {};
    // Item id 0 goes with the sub-models here, where loading passes the id of the item that brings
    // them.
    if (subModelId != 0) m_owner.EquipSubModels(subModelId, 0);
    m_owner.ReattachRenderEffects();
}

bool PlayerDynamicLoadingSet::RelinkBodyWithout(uint32_t removedId)
{
    const CEquipItem* equip = m_owner.GetEquip();
    if (!equip) return false;
    // The body slot is tried first, and the first item with a linked form ends the search, so at
    // most one slot is reloaded.
    for (const uint8_t slot : {CharacterEquipmentModels::kBodySlot, PlayerEquipment::kBodyLinkedSlot})
    {
        const CItem* worn = equip->GetEquipItem(slot);
        if (!worn->IsValid() || worn->GetHasFakeID()) continue;
        uint32_t linked = 0;
        if (!GameTableManager::GetInstance()->ResolveLinkedItemId(worn->GetID(), removedId, linked)) continue;
        // Server id and upgrade are carried over, so it stays the same owned item under another
        // table id.
        LoadEquip(slot, linked, worn->GetServerID(), worn->GetUpgrade());
        return true;
    }
    return false;
}
