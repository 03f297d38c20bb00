/*
 * Puts item-related lines into the chat window and pop-ups into the message box; each function
 * looks its window up on every call and does nothing when that window is not there.
 */
#include "GameClient/UI/Inventory/ItemSlotFacts.h"

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"

namespace
{
constexpr uint16_t kTextPeriodItemGone = 18051;
constexpr uint8_t kPeriodItemCategory = 84;
constexpr int32_t kPeriodLineChannel = 7;
constexpr int32_t kPeriodLineColour = 4;
} // namespace

void ItemSlotFacts::AnnouncePeriodItemGone(const VUserInterfaceItem& slot)
{
    const tb_Item* row = slot.GetItemRow();
    const tb_Item_Classify* classify = slot.GetClassifyRow();
    // The table row and the item itself must both carry a period: an item of category 84 whose
    // expireTime is 0 leaves no line.
    if (!row || !classify || !row->HasPeriod() || slot.GetItem().expireTime <= 0 ||
        classify->useKind != kPeriodItemCategory)
        return;
    const std::u16string name = NameOf(slot);
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(FormatUIStringText(kTextPeriodItemGone, name.c_str()), 0, nullptr, kPeriodLineChannel,
                         kPeriodLineColour, nullptr);
}

void ItemSlotFacts::ShowChatText(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(textId);
}

void ItemSlotFacts::ShowPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
