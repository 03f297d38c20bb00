/*
 * Keeps one inventory item as the target of an enhancement window and supplies lookups and texts
 * for showing it. The target is a copy in m_slot plus the place in m_position; the inventory cell
 * is searched for again whenever it is needed. Place releases the old target before taking the new
 * one, and Release uses both fields to find the cell whose mark it clears.
 */
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr size_t kEnhanceNameLength = 127;
constexpr int32_t kEnhanceCommonKind = 2;
constexpr int32_t kEnhanceCostumeKind = 4;
constexpr int32_t kEnhanceCashKind = 13;
} // namespace

void EnhanceTarget::Place(VUserInterfaceItem& source, int32_t ownerType, int32_t uiIndex)
{
    // Must come before Hold, which overwrites the m_position that Release needs to find the old
    // cell.
    Release();
    Hold(source);
    Bind(source, ownerType, uiIndex);
}

// Leaves m_position untouched; until Hold records the place, FindInInventory can still find the
// item by server id.
void EnhanceTarget::Bind(const VUserInterfaceItem& source, int32_t ownerType, int32_t uiIndex)
{
    m_slot.CopyFrom(source);
    m_slot.Init(ownerType, uiIndex, uiIndex, source.GetItem(), VUserInterfaceItem::kNoContainer, true);
    m_slot.UpdateSlotInfo(true, 0);
}

void EnhanceTarget::Hold(VUserInterfaceItem& source)
{
    source.SetInUseMark(1);
    m_position = source.GetSlotRef();
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
}

bool EnhanceTarget::Release()
{
    if (m_slot.IsEmpty()) return false;
    // The lookup reads m_slot and m_position, so it has to run before either is reset; on an
    // emptied slot it would return null and the mark would stay set.
    if (VUserInterfaceItem* held = FindInInventory()) held->SetInUseMark(0);
    m_slot.MarkEmpty();
    m_slot.UpdateSlotInfo(false, 0);
    m_position = {};
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    return true;
}

VUserInterfaceItem* EnhanceTarget::FindInInventory() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory || m_slot.IsEmpty()) return nullptr;
    VUserInterfaceItem* cell = inventory->GetSlot(m_position.containerKind, m_position.slot);
    // The remembered cell may now contain another item, so the server id decides, not the place.
    if (cell && !cell->IsEmpty() && cell->GetItem().serverId == m_slot.GetItem().serverId) return cell;
    // The item moved within the inventory: it is still the target where it went.
    return inventory->FindByServerId(m_slot.GetItem().serverId);
}

namespace EnhanceItems
{
const tb_Item* ItemRow(int32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The sign is tested before the cast, since -1 would become id 4294967295.
    return tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
}

std::u16string ItemName(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && itemId > 0 ? tables->GetItemName(static_cast<uint32_t>(itemId)) : std::u16string();
}

STItemInfo IdOnlyRecord(int32_t itemId)
{
    STItemInfo record;
    // Clearing comes first so that it cannot wipe the id.
    record.Clear();
    record.itemId = itemId;
    return record;
}
} // namespace EnhanceItems

namespace EnhanceTexts
{
std::u16string IconPath(const tb_item_script* script)
{
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

std::u16string LevelledName(const VUserInterfaceItem& slot)
{
    const std::u16string name = slot.GetScriptRow() ? std::u16string(slot.GetScriptRow()->itemName) : std::u16string();
    const int32_t level = slot.GetItem().upgradeLevel;
    std::u16string text = level != 0 ? OS::FormatWide(u"%s + %d", name.c_str(), level) : name;
    // Cuts from the end, so with a very long name the level suffix is lost first. A short name at
    // level 7 simply gains " + 7".
    if (text.size() > kEnhanceNameLength) text.resize(kEnhanceNameLength);
    return text;
}

std::u16string CountText(int32_t count, int32_t total)
{
    char16_t buffer[16];
    WideFormat16(buffer, u"%d/%d", count, total);
    return buffer;
}
} // namespace EnhanceTexts

BankDialog_cl* GetBankDialog(const char* className)
{
    const QuillmarshPanelBase_cl* panel = FindPanel("InGamePanel_cl");
    // The cast also yields null when the object found under that name is not a bank.
    return panel ? dynamic_cast<BankDialog_cl*>(panel->FindUIObject(className)) : nullptr;
}

void RefreshItemWindows()
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->SetRefreshFlag(false);
    if (BankDialog_cl* bank = GetBankDialog("BankDialog_cl")) bank->RefreshPageSlots();
}

bool IsInventoryTabKind(int32_t containerKind)
{
    // The kinds are not contiguous: 2, 4 and 13 match while 3 does not, so a range test would not
    // do.
    return containerKind == kEnhanceCommonKind || containerKind == kEnhanceCostumeKind || containerKind == kEnhanceCashKind;
}
