// The inventory's use of an item by a double click: the item's category decides what the use does. Built so far:
// the teleport item, which opens the teleport list with the item, the skill-initialise item, which opens its
// pop-up with the item, and the checks every use asks first.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"

namespace
{
constexpr uint8_t kTeleportItemCategory = 112;
constexpr uint8_t kSkillResetItemCategory = 63;
// The refusals of the use check: another class's item, a level too low.
constexpr uint16_t kWrongClassPopup = 21041;
constexpr uint16_t kLevelTooLowPopup = 21042;

void ShowUseRefusal(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
} // namespace

void InventoryDialog_cl::OnDoubleClickSlot(int32_t slotIndex)
{
    DoubleClickItem(slotIndex);
}

bool InventoryDialog_cl::DoubleClickItem(int32_t index)
{
    const VUserInterfaceItem* slot = SearchItemFromScaleformIndex(index);
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow()) return false;
    const uint8_t useKind = slot->GetClassifyRow()->useKind;
    if (useKind != kTeleportItemCategory && useKind != kSkillResetItemCategory) return false;
    if (!CheckUseRequirement(slot, true)) return false;
    return useKind == kTeleportItemCategory ? OpenTeleportList(*slot) : OpenSkillReset(*slot);
}

// The pop-up finds the item again by its place and server id when it opens.
bool InventoryDialog_cl::OpenSkillReset(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    SkillResetDialog_cl* popup = panel ? panel->Find<SkillResetDialog_cl>() : nullptr;
    if (!popup) return false;
    popup->SetItem(slot.GetContainerKind(), slot.GetSlotIndex(), slot.GetItem().serverId);
    panel->Toggle(SkillResetDialog_cl::kDialogType, nullptr);
    return true;
}

// The list opens with the item; a list already open stays as it is.
bool InventoryDialog_cl::OpenTeleportList(const VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    TeleportDialog_cl* list = panel ? panel->Find<TeleportDialog_cl>() : nullptr;
    if (!list || list->IsOpen()) return false;
    list->SetTravelItem(slot.GetItem().itemId, slot.GetSlotIndex());
    panel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
    return true;
}

bool InventoryDialog_cl::CheckUseRequirement(const VUserInterfaceItem* slot, bool showMessage) const
{
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow()) return false;
    const tb_Item& row = *slot->GetItemRow();
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    uint16_t refusal = 0;
    if (player && row.classId != 0 && row.classId != player->GetClassId())
        refusal = kWrongClassPopup;
    else if (player && player->GetLevel() < row.requiredLevel)
        refusal = kLevelTooLowPopup;
    else if (slot->GetRemainingCoolTime() > 0.0f)
        return false;
    if (refusal == 0) return true;
    if (showMessage) ShowUseRefusal(refusal);
    return false;
}

void InventoryDialog_cl::MarkItemInUse(int32_t itemId, bool on)
{
    for (ItemSlotArray& tab : m_tabs)
        for (int32_t slot = 0; slot < tab.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = tab.Filled(slot); cell && cell->GetItem().itemId == itemId)
                cell->SetInUseMark(on ? 1 : 0);
    SetRefreshFlag(false);
}
