#pragma once
// The single target of a restore, unseal or option-change window: a copy of an inventory item bound to the
// window, the inventory place it came from and its server id, and the in-use mark of that inventory slot while
// the window holds it. The window keeps the place, never a pointer into the inventory: the slot is looked up
// again, and only counts as the target while it still holds the same item.
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class BankDialog_cl;
class InventoryDialog_cl;
struct tb_Item;
struct tb_item_script;

class EnhanceTarget
{
public:
    bool IsEmpty() const { return m_slot.IsEmpty(); }
    const VUserInterfaceItem& Slot() const { return m_slot; }
    VUserInterfaceItem& Slot() { return m_slot; }
    // The inventory place the target came from: its container kind and its slot there.
    const STItemSlotRef& Position() const { return m_position; }

    // The previous target's mark released, the source marked, copied in and bound to the window's slot.
    void Place(VUserInterfaceItem& source, int32_t ownerType, int32_t uiIndex);
    // Copies the source in and binds it without marking the inventory (the mark follows once the window accepts it).
    void Bind(const VUserInterfaceItem& source, int32_t ownerType, int32_t uiIndex);
    // The inventory slot's mark set, the place remembered.
    void Hold(VUserInterfaceItem& source);
    // The mark released, the slot emptied and drawn empty, the place forgotten; false when it was empty.
    bool Release();
    // The inventory slot that still holds the target: the remembered place with the same server id.
    VUserInterfaceItem* FindInInventory() const;

private:
    VUserInterfaceItem m_slot;
    STItemSlotRef m_position;
};

namespace EnhanceItems
{
// The item's tb_Item row; null for an id of 0 or less or without a row.
const tb_Item* ItemRow(int32_t itemId);
// The item's display name; empty without its rows.
std::u16string ItemName(int32_t itemId);
// A reset record that carries only the item id: how a window shows an item it holds no record of.
STItemInfo IdOnlyRecord(int32_t itemId);
} // namespace EnhanceItems

namespace EnhanceTexts
{
// The script row's icon with ".png"; empty without a row.
std::u16string IconPath(const tb_item_script* script);
// "%s + %d" of the item's name and level, the name alone at level 0 (at most 127 characters).
std::u16string LevelledName(const VUserInterfaceItem& slot);
// "%d/%d".
std::u16string CountText(int32_t count, int32_t total);
} // namespace EnhanceTexts

// The bank the in-game panel holds under the class name; null without the panel or that bank.
BankDialog_cl* GetBankDialog(const char* className);
// The inventory (and the bank's page, when there is a bank) draw their slots again for the panel's slot mode.
void RefreshItemWindows();
// Whether the container kind is one of the three inventory tabs (common, costume, cash).
bool IsInventoryTabKind(int32_t containerKind);
