#include "GameClient/UI/Inventory/ItemSlotFacts.h"

#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"

void ItemSlotFacts::ShowChatText(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(textId);
}

void ItemSlotFacts::ShowPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
