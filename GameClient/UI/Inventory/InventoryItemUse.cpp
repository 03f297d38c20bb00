// The inventory's use of an item by a double click: the item's category decides what the use does. Built so far:
// the teleport item, which opens the teleport list with the item once the use check lets it, the readable item,
// which opens the item information window, and the skill-initialise item, which opens its pop-up with the item.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"

namespace
{
constexpr uint8_t kTeleportItemCategory = 112;
constexpr uint8_t kReadableItemCategory = 78;
constexpr uint8_t kSkillResetItemCategory = 63;
} // namespace

void InventoryDialog_cl::OnDoubleClickSlot(int32_t slotIndex)
{
    DoubleClickItem(slotIndex);
}

bool InventoryDialog_cl::DoubleClickItem(int32_t index)
{
    VUserInterfaceItem* slot = SearchItemFromScaleformIndex(index);
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow()) return false;
    // While the NPC shop is open a double click sells the item to the NPC.
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>(); IsOpenDialog(shop))
    {
        shop->SellInventoryItem(slot);
        return true;
    }
    const uint8_t category = slot->GetClassifyRow()->useKind;
    if (category != kTeleportItemCategory && category != kReadableItemCategory && category != kSkillResetItemCategory)
        return false;
    if (!CheckUseRequirement(slot, true)) return false;
    if (category == kReadableItemCategory) return ShowItemInformation(*slot);
    return category == kTeleportItemCategory ? OpenTeleportList(*slot) : OpenSkillReset(*slot);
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

// A letter, a picture or a note is read in the item information window, which holds the item while it shows it.
bool InventoryDialog_cl::ShowItemInformation(VUserInterfaceItem& slot)
{
    InGamePanel_cl* panel = GetInGamePanel();
    ItemInfoDialog_cl* window = panel ? panel->Find<ItemInfoDialog_cl>() : nullptr;
    std::u16string name, picturePath, text;
    if (!window || !ItemInfoDialog_cl::BuildTexts(slot, name, picturePath, text)) return false;
    slot.SetInUseMark(1);
    SetRefreshFlag(false);
    window->SetItem(slot.GetItem().serverId, &name, &picturePath, &text);
    if (!window->IsOpen()) panel->Toggle(ItemInfoDialog_cl::kDialogType, nullptr);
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

void InventoryDialog_cl::MarkItemInUse(int32_t itemId, bool on)
{
    for (ItemSlotArray& tab : m_tabs)
        for (int32_t slot = 0; slot < tab.GetSize(); ++slot)
            if (VUserInterfaceItem* cell = tab.Filled(slot); cell && cell->GetItem().itemId == itemId)
                cell->SetInUseMark(on ? 1 : 0);
    SetRefreshFlag(false);
}
