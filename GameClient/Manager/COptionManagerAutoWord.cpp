// The chat auto words: lines the player wrote in the chat options that go out by themselves when something
// happens with company around (entering a maze, an exit portal opening, a party member's buff).
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
constexpr uint8_t kChatShownToAll = 1;
constexpr uint8_t kChatShownToCompany = 3;
constexpr size_t kChatTextChars = 255;

bool HasCompany()
{
    const CParty& party = CParty::GetInstance();
    if (party.IsParty()) return party.HasOtherMessageMember();
    return CForceMgr::GetInstance().GetForceID() != 0;
}
} // namespace

void COptionManager::SendAutoWordMessage(int32_t index)
{
    if (!HasCompany() || m_chatOption.GetAutoWordFlag(0) != 0) return;
    std::u16string text = m_chatOption.GetAutoWord(index);
    if (text.empty()) return;
    if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->FilterSlang(text);
    STByteWTextInfo line;
    line.kind = m_chatOption.GetAutoWordFlag(1) == 1 ? kChatShownToAll : kChatShownToCompany;
    line.text = text.substr(0, kChatTextChars);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHAT_NORMAL(line, {});
    // The format's "\n" is two characters, as the log has always shown it.
    CDebugLog::GetInstance()->ShowLog(1, "Send Auto Word Message[%d] : %s\\n", index, OS::Utf16ToUtf8(text).c_str());
}
