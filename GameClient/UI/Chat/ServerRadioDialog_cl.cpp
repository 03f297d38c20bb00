/*
 * Lets the player send one message to the server on the strength of an offered item. Open claims
 * the item that was offered beforehand, or closes the pop-up when the item or its table rows are
 * missing. The movie's send button leads to _OnClickSend, which bounds the text, has the chat
 * dialog resolve the links and filter the words, sends the request and closes the pop-up.
 */
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kPopupTexts[] = {45208, 45209, 45211};
} // namespace

const MovieCallbackRows<ServerRadioDialog_cl> ServerRadioDialog_cl::kCallbacks = {
    {"onCashRadioPopupSendButton", 2, &ServerRadioDialog_cl::_OnClickSend},
};

void ServerRadioDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // While the root clip is undefined the flag stays false, so a later Open tries the texts
    // again.
    if (!m_textsSet && !GetMovieValue(kRootClip).IsUndefined())
    {
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(kPopupTexts[0])),
                                                 VScaleformValue(GetUIString(kPopupTexts[1])),
                                                 VScaleformValue(GetUIString(kPopupTexts[2]))});
        m_textsSet = true;
    }
    m_sourceItem = nullptr;
    // The exchange empties the offer, so one offer serves one opening; a second Open without a new
    // offer finds null and closes.
    VUserInterfaceItem* offered = std::exchange(m_offeredItem, nullptr);
    if (offered && offered->GetItemRow() && offered->GetClassifyRow())
        m_sourceItem = offered;
    else
        ClosePopup();
}

void ServerRadioDialog_cl::ClosePopup() const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}

void ServerRadioDialog_cl::AddItemLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item)
{
    ChattingDialog_cl::InvokeAddLink(*this, linkText, type, item);
}

void ServerRadioDialog_cl::_OnClickSend(const VOnExternalInterfaceCall& call)
{
    std::u16string text = BoundedText(call.Arg(0).GetStringW(), kMaxTextLength);
    STChatMegaphoneInfo request;
    if (m_sourceItem)
    {
        request.kind = static_cast<uint8_t>(m_sourceItem->GetContainerKind());
        request.value1 = static_cast<int16_t>(m_sourceItem->GetContainerSlot());
    }
    std::vector<STChatItemLinkInfo> links;
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        links = chat->ResolveLinks(call.Arg(1));
        if (!links.empty()) ChattingDialog_cl::LocateLinkTexts(text, links);
        std::u16string masked = text;
        if (chat->FilterSlang(masked))
        {
            // A forbidden word outside the links, or in a text without links, refuses the message
            // and leaves the pop-up open. A hit only inside link texts goes on: the masked copy
            // gets its link texts back and becomes the message.
            if (links.empty() || chat->ContainsSlangOutsideLinks(text, links))
            {
                ChattingDialog_cl::TellForbiddenWord();
                return;
            }
            ChattingDialog_cl::RestoreLinkTexts(masked, links);
            text = masked;
        }
    }
    request.text = text;
    CPacketParser::ClientSocket().send_eSUB_CMD_CHAT_MEGAPHONE(request, links);
    ClosePopup();
}
