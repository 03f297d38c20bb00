#pragma once
// What the item windows read off an item slot's table rows, and the chat line they refuse with: one definition
// for the inventory, the bank and the box window.
#include <cstdint>
#include <string>

#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

namespace ItemSlotFacts
{
// The classification's tab value; -1 for an item without its rows.
inline int32_t TabValueOf(const VUserInterfaceItem& slot)
{
    return slot.GetClassifyRow() ? slot.GetClassifyRow()->inventoryKind : -1;
}

// The equip key: the classification byte that names where the item is worn; 0 without the rows.
inline uint8_t EquipKeyOf(const VUserInterfaceItem& slot)
{
    return slot.GetClassifyRow() ? slot.GetClassifyRow()->SlotType : 0;
}

inline int32_t MaxStackOf(const VUserInterfaceItem& slot)
{
    return slot.GetItemRow() ? slot.GetItemRow()->maxStack : 0;
}

inline bool HasRows(const VUserInterfaceItem& slot)
{
    return slot.GetItemRow() && slot.GetClassifyRow();
}

inline std::u16string NameOf(const VUserInterfaceItem& slot)
{
    return slot.GetScriptRow() ? std::u16string(slot.GetScriptRow()->itemName) : std::u16string();
}

// The title of the item's title value, a blank and the item name; the name alone without a title.
inline std::u16string DisplayNameOf(const VUserInterfaceItem& slot)
{
    const std::u16string name = NameOf(slot);
    const std::u16string title = GetTitleValueText(slot.GetItem().titleValueId);
    return title.empty() ? name : title + u" " + name;
}

// A period item of its own category that leaves a window (it ran out, or was broken or sold) leaves a line with
// its name in the chat; nothing for any other item or without the chat window.
void AnnouncePeriodItemGone(const VUserInterfaceItem& slot);
// A refusal as a system line in the chat; nothing without the chat window.
void ShowChatText(uint16_t textId);
// A message box of the pop-up (the box id is the pop-up id) without arguments, whose buttons do nothing.
void ShowPopup(uint16_t popupId);
} // namespace ItemSlotFacts
