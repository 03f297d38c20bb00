#include "GameClient/System/LeagueManagerServices.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// A timed box that runs out answers with no button, which declines; its time runs on from the seconds given.
constexpr int32_t kInvitationRanOut = -1;
constexpr uint8_t kInvitationCountsUp = 0;

// A league text with its arguments; the league manager passes three at most.
std::u16string FormatLeagueText(uint16_t textId, const std::vector<std::u16string>& args)
{
    switch (args.size())
    {
    case 0: return FormatUIString(textId, {});
    case 1: return FormatUIString(textId, {args[0]});
    case 2: return FormatUIString(textId, {args[0], args[1]});
    default: return FormatUIString(textId, {args[0], args[1], args[2]});
    }
}

bool PostLeagueChatLine(const std::u16string& text)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat) return false;
    chat->AddMessage(text, 0, nullptr, ChattingDialog_cl::kLeagueChannel, ChattingDialog_cl::kLeagueCategory, nullptr);
    return true;
}

bool OpenLeagueInvitationBox(uint16_t popupId, const std::u16string& inviterName, const std::u16string& leagueName,
                             float elapsedSeconds, std::function<bool(int32_t)> answer)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    box->OpenTimedPopup(popupId, std::move(answer), inviterName.c_str(), leagueName.c_str(), kInvitationRanOut, elapsedSeconds,
                        kInvitationCountsUp);
    return true;
}
} // namespace

void InstallLeagueManagerServices()
{
    CLeagueManager::GetInstance().SetServices(
        {.setInventorySlotCount =
             [](int32_t slotCount)
         {
             if (auto* window = FindDialog<LeagueInventoryDialog_cl>()) window->SetSlotCount(slotCount);
         },
         .serverTime = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); },
         .formatText = FormatLeagueText,
         .isLeagueWindowOpen = [] { return IsOpenDialog(FindDialog<LeagueInfoDialog_cl>()); },
         .refreshLeagueWindow =
             [](uint32_t bits)
         {
             if (auto* window = FindDialog<LeagueInfoDialog_cl>()) window->AddRefreshBits(bits);
         },
         .refreshLeagueBoard =
             []
         {
             if (const auto* window = FindDialog<LeagueInfoDialog_cl>()) window->RefreshBoard();
         },
         .clearLeagueInventory =
             []
         {
             auto* window = FindDialog<LeagueInventoryDialog_cl>();
             if (window && window->IsLoaded()) window->ClearAllSlots();
         },
         .postLeagueLine = PostLeagueChatLine,
         .openInvitationBox = OpenLeagueInvitationBox,
         .acceptInvitation =
             [](int32_t leagueId, int32_t inviterId, int32_t invitedId, const std::u16string& name)
         { CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVITE_ACCEPT(leagueId, inviterId, invitedId, name); },
         .rejectInvitation =
             [](const std::u16string& name, int32_t inviterId, int32_t invitedId, int32_t reason)
         { CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVITE_REJECT(name, inviterId, invitedId, reason); }});
}
