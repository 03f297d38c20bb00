// What a player keeps of its equipment beside the items it wears.
#include "GameClient/GameObject/Player/PlayerEquipment.h"

bool PlayerEquipment::ChangesAtOnce(uint8_t type)
{
    return type == kUnderwearSlot || type == kHairSlot || type == kFaceSlot;
}

void PlayerEquipment::HoldChange(uint8_t type, const CItem* item, int32_t subModelIndex)
{
    // The type indexes the table unchecked and must be below kSlotCount. A set part, with a
    // sub-model index other than 0, leaves the entry alone.
    PendingEquip& pending = m_pendingEquip[type];
    if (!item)
        pending = {};
    else if (subModelIndex == 0)
        pending = {item->GetServerID(), item->GetID(), item->GetUpgrade()};
}

bool PlayerEquipment::IsBaseItemHidden(int32_t slot) const
{
    // Looking up with find adds no entry; a slot never set counts as shown.
    const auto found = m_hiddenBaseItems.find(slot);
    return found != m_hiddenBaseItems.end() && found->second;
}
