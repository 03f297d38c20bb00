// The local player's request to release all its support companions: sent at most once in ten
// seconds without waiting for the server's answer; the cool-down is shown on the quick-slot bar and, when asked
// again too soon, the seconds left are told in the chat (as a notice line, which other parts of the player post too).
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

#include <string>

namespace
{
constexpr uint16_t kReleaseAllWaitText = 22674;

// The players of the party: its entries but the supporters.
size_t CountPartyPlayers(const CParty& party)
{
    size_t players = 0;
    for (size_t i = 0; i < party.GetMemberCount(); ++i)
        if (const SPartyInfo* member = party.GetMember(i); member && member->entry != SPartyInfo::kHelperEntry)
            ++players;
    return players;
}

void SendReleaseAll()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_HELPER_ALL_RELEASE();
    if (InGamePanel_cl* panel = GetInGamePanel())
        if (QuickSlotDialog_cl* bar = panel->Find<QuickSlotDialog_cl>())
            bar->StartHelperRecallCoolTime(static_cast<int32_t>(LocalPlayerHelperRelease::kIntervalMs),
                                           static_cast<int32_t>(LocalPlayerHelperRelease::kIntervalMs));
}
} // namespace

// Releasing all support companions: alone or in a party of one only; once every 10 s. The request is sent
// once and kept pending until its answer; a call while it is pending does nothing until 10 s have passed,
// and then sends it again. Otherwise within the 10 s the chat tells the seconds left.
void CMyPlayer::RequestReleaseAllHelpers()
{
    if (!CHelperDatacontroller::GetInstance().HasOwnSummonedHelper()) return;
    CParty& party = CParty::GetInstance();
    party.RefreshPartyUI();
    if (party.GetMemberCount() == 0 || CountPartyPlayers(party) > 1) return;
    const uint64_t now = OS::GetTickCount64();
    // At most one request in ten seconds; the server's answer is not waited for.
    if (m_helperRelease.TryStart(now))
    {
        SendReleaseAll();
        return;
    }
    const uint64_t seconds = m_helperRelease.SecondsLeft(now);
    const std::u16string text = FormatUIStringNumber(kReleaseAllWaitText, static_cast<int32_t>(seconds));
    if (!text.empty()) LocalPlayerTexts::PostChatNotice(text);
}
