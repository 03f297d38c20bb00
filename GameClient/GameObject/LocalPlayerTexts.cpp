/*
 * Posts system messages to the chat by text id and looks up item names for such texts.
 */
#include "GameClient/GameObject/LocalPlayerTexts.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"

namespace LocalPlayerTexts
{
void PostSystemMessage(uint16_t textId)
{
    AddChatSystemMessage(textId);
}

// The name takes two lookups, item row then script row; if either is missing the result is
// kUnknownText.
std::u16string ItemNameOrUnknown(GameTableManager& tables, uint32_t itemId)
{
    const tb_Item* item = tables.GetItem(itemId);
    const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName.c_str()) : kUnknownText;
}
} // namespace LocalPlayerTexts
