/*
 * Turns skill and item ids into table texts and puts lines into the chat. The skill line and the
 * notice look the chat window up on each call and hold no pointer to it, so a line posted while
 * there is no window is dropped, not queued.
 */
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"

#include "GameClient/Action/SkillTexts.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"

namespace LocalPlayerTexts
{
namespace
{
// The chat's line kind and style of a used skill's name.
constexpr int32_t kSkillLineKind = 5;
constexpr int32_t kSkillLineStyle = 8;
// The chat colour and kind of the local player's own notices.
constexpr int32_t kOwnNoticeColour = 4;
constexpr int32_t kOwnNoticeKind = 7;
} // namespace

void PostSystemMessage(uint16_t textId)
{
    AddChatSystemMessage(textId);
}

void PostSkillName(uint32_t skillId)
{
    const std::u16string name = GetSkillNameText(skillId);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat || name.empty()) return;
    chat->ReceiveSystemMessage(kSkillLineKind, kSkillLineStyle, name);
}

std::u16string ItemNameOrUnknown(GameTableManager& tables, uint32_t itemId)
{
    // The item row gives the script id and the script row gives the name, so a miss at either step
    // ends in the unknown text. A script row with an empty name still yields an empty string.
    const tb_Item* item = tables.GetItem(itemId);
    const tb_item_script* script = item ? tables.FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? std::u16string(script->itemName.c_str()) : kUnknownText;
}

void PostChatNotice(const std::u16string& text)
{
    // The kind goes before the colour; both are int32_t, so swapping them would still compile.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kOwnNoticeKind, kOwnNoticeColour, nullptr);
}
} // namespace LocalPlayerTexts
