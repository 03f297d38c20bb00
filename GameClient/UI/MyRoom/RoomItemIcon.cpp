/*
 * Resolves an item id through the item row to its script row and fills the result only once both
 * are found, so a reused record doesn't keep the previous item's icon.
 */
#include "GameClient/UI/MyRoom/RoomItemIcon.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"

bool RoomItemIcon::Find(uint32_t itemId, RoomItemIcon& out)
{
    out = RoomItemIcon{};
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    // A found item implies that the tables exist, so they need no second test.
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    if (!script) return false;
    out.item = item;
    out.script = script;
    out.iconPath = std::u16string(script->iconName) + u".png";
    out.gradePath = GetSlotMaskIconPath(item->grade);
    out.name = script->itemName;
    return true;
}
