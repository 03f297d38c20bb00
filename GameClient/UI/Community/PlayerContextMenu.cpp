// The right-click menu over another player: its entries, when each is enabled, and what each sends.
#include "GameClient/UI/Community/PlayerContextMenu.h"

#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"

namespace
{
constexpr uint16_t kPopupKickOut = 22010;
constexpr uint16_t kPopupLeagueFull = 21022;
constexpr uint16_t kTextNoLeagueAuthority = 28203;
constexpr uint32_t kLeagueInviteRight = 0x1;
constexpr int32_t kLeagueNoticeChannel = 4;
constexpr int32_t kLeagueNoticeColour = 2;
// Dialog type numbers as InGamePanel_cl::DialogOfType takes them; one of these being open is
// enough for IsTradeBlocked.
constexpr int32_t kTradeBlockingDialogs[] = {2, 5, 13, 7, 21, 28, 29, 30, 49, 50};

// The target looked up again when the entry runs: the player may have left since the menu opened.
std::u16string TargetName(uint32_t targetId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* target = objects ? objects->GetPlayer(targetId) : nullptr;
    // An empty name is the sign that the player is gone. Callers test for it and then send
    // nothing.
    return target ? target->GetNameW() : std::u16string();
}

// The sheet takes what it sees of the player now; the reply fills in the rest.
void RequestCharacterInfo(uint32_t targetId)
{
    if (AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>())
        sheet->SetTargetFromPlayer(static_cast<int32_t>(targetId));
    // Sent even when the sheet was not found, and without checking that the player is still
    // present.
    CPacketParser::ClientSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(targetId, 1, 1);
}

// The request names the player instead of giving the id, so it cannot be sent once the name can no
// longer be looked up.
void InviteFriend(uint32_t targetId)
{
    if (const std::u16string name = TargetName(targetId); !name.empty())
        CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE(name);
}

void InviteToParty(uint32_t targetId)
{
    if (const std::u16string name = TargetName(targetId); !name.empty())
        CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_INVITE(static_cast<int32_t>(targetId), name, 0);
}

// A trade is asked for only while none runs in the trade window.
void RequestTrade(uint32_t targetId)
{
    PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>();
    // The state is tested again although BuildEntries already did, since a trade may have begun
    // while the menu was open.
    if (trade && trade->GetTradeState() == PersonalTradeDialog_cl::kStateNone) trade->RequestTrade(targetId);
}

// The chat input opens when it is closed and is set to whisper to the player.
void WhisperTo(uint32_t targetId)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    const std::u16string name = TargetName(targetId);
    if (!chat || name.empty()) return;
    // The call is a toggle: made while the input is already open, it would close it.
    if (!chat->IsWriteMode()) chat->ToggleChatInput();
    chat->SetDropdownSelected(ChattingDialog_cl::kWhisperChannel, name);
}

void InviteToForce(uint32_t targetId)
{
    if (const std::u16string name = TargetName(targetId); !name.empty())
        CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_INVITE(static_cast<int32_t>(targetId), name, 0);
}

// Only a member with the invitation right invites, and only while the league has room for one more.
void InviteToLeague(uint32_t targetId)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* own = LocalPlayerView::Player();
    const CPlayer* target = objects ? objects->GetPlayer(targetId) : nullptr;
    // The own player is needed as well as the target, because the invitation carries both names.
    if (!leagues.IsInLeague() || !own || !target) return;
    const uint32_t ownId = LocalPlayerView::ObjectId();
    // The menu enables this entry for any league member, so the right is checked only now. A
    // member without it gets a chat notice instead of an invitation.
    if (!leagues.HasAuthority(ownId, kLeagueInviteRight))
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            chat->AddMessage(GetUIString(kTextNoLeagueAuthority), 0, nullptr, kLeagueNoticeChannel, kLeagueNoticeColour,
                             nullptr);
        return;
    }
    const STLeagueInfo& league = leagues.GetMyLeague();
    // The limit depends on the league's level. Reaching it is enough to stop: with a limit of 30,
    // 29 members may still invite and 30 may not.
    if (league.MemberCount() >= CLeagueManager::FindGlobalEntryValue(league.Level()))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kPopupLeagueFull, kPopupLeagueFull, [](int32_t) { return true; });
        return;
    }
    // Names go first and ids last, each time the inviter before the target, with the league's name
    // between the two player names.
    if (const std::u16string name = target->GetNameW(); !name.empty())
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVITE(
            own->GetNameW(), league.name, name, static_cast<int32_t>(ownId), static_cast<int32_t>(targetId));
}

void VisitMyRoom(uint32_t targetId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    // Only the player's presence matters here, as the request carries the id alone.
    if (objects && objects->GetPlayer(targetId))
        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(static_cast<int32_t>(targetId), 0);
}

// The owner is asked first; the visitor is sent away only when still in the room at the answer.
void KickOutOfMyRoom(uint32_t targetId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    const std::u16string name = TargetName(targetId);
    if (!box || name.empty()) return;
    // The answer arrives later, so the callback captures the id and not the player pointer, which
    // may be dangling by then. The name is passed on for the pop-up's text.
    box->OpenPopup(kPopupKickOut, kPopupKickOut,
                   [targetId](int32_t button)
                   {
                       // Button 0 is the answer that sends the visitor away; any other button
                       // sends nothing.
                       if (button == 0 && !TargetName(targetId).empty())
                           CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_KICK_OUT(static_cast<int32_t>(targetId));
                       return true;
                   },
                   name.c_str());
}

// The visit entry is left out inside mazes and while the my-room feature switch is off. This
// decides whether it is listed, not whether it is enabled.
bool IsMyRoomVisitListed()
{
    return GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze &&
           CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kMyRoomFeatureSwitch);
}

// Being in a my-room maze is not enough: the local player must also own the room, so visitors do
// not see the entry.
bool IsMyRoomKickOutListed(uint32_t ownId)
{
    return GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kMyRoomMazeType) &&
           CMyRoomMgr::GetInstance().IsRoomOwner(static_cast<int32_t>(ownId));
}

void BlockPlayer(uint32_t targetId)
{
    if (const std::u16string name = TargetName(targetId); !name.empty())
        CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_BLOCK_ADD(name);
}

// Only the leader invites; a member of the target's party, a force or any arena matching keeps the entry off.
bool IsPartyInviteAllowed(uint32_t targetId, uint32_t ownId)
{
    const CParty& party = CParty::GetInstance();
    // The leader test applies only inside a party; a player without one passes it.
    if (party.IsParty() && party.GetPartyLeaderID() != ownId) return false;
    if (CForceMgr::GetInstance().GetForceID() != 0) return false;
    for (size_t i = 0; i < party.GetMemberCount(); ++i)
    {
        const SPartyInfo* member = party.GetMember(i);
        // Member slots can be null and are skipped. A match means the target is already in the own
        // party.
        if (member && member->memberId == targetId) return false;
    }
    // Phase 0 is the one in which no arena matching runs; BuildEntries and IsTradeBlocked test it
    // the same way.
    return BattleArenaMatchState::GetInstance().GetMatchingPhase() == 0;
}

// Action and id are captured by value, so the entry stays valid after BuildEntries returns. The
// action receives only the id and has to look the player up again when it runs.
ContextMenuEntry Entry(bool enabled, int32_t key, uint16_t textId, void (*action)(uint32_t), uint32_t targetId)
{
    return {static_cast<uint8_t>(enabled ? 1 : 0), key, textId,
            [action, targetId](QuillmarshContextMenu_cl&) { action(targetId); }};
}

// A type for which the panel has no dialog counts as closed.
bool IsOpenDialogType(const InGamePanel_cl& panel, int32_t type)
{
    const QuillmarshDialogBase_cl* dialog = panel.DialogOfType(type);
    return dialog && dialog->IsOpen();
}
} // namespace

bool PlayerContextMenu::IsTradeBlocked(const InGamePanel_cl& panel)
{
    for (const int32_t type : kTradeBlockingDialogs)
    {
        if (IsOpenDialogType(panel, type)) return true;
    }
    // Covers pop-ups, which the dialog type list above does not look at.
    if (const MessageBoxDialog_cl* box = GetMessageBox(); box && box->IsListedPopupOpen()) return true;
    return BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0;
}

// Entries keep the order in which they are added. Those in the initial list and the league and
// block entries are present every time, greyed out when not allowed; force, visit and kick-out are
// missing altogether where they do not apply. The enabled state is fixed here, so actions repeat
// the checks that may change while the menu is open.
std::vector<ContextMenuEntry> PlayerContextMenu::BuildEntries(const InGamePanel_cl& panel, uint32_t targetId,
                                                               uint32_t ownId)
{
    const CCommunityManager& community = CCommunityManager::GetInstance();
    const bool isFriend = community.IsFriend(targetId);
    const bool blocked = community.IsBlocked(targetId);
    const auto* trade = panel.Find<PersonalTradeDialog_cl>();
    // A missing trade dialog disables the entry as well, since the action would have nothing to
    // start the trade with.
    const bool tradeAllowed = trade && trade->GetTradeState() == 0 && !IsTradeBlocked(panel);
    std::vector<ContextMenuEntry> entries = {
        Entry(true, 10001, 640, &RequestCharacterInfo, targetId),
        Entry(!isFriend && !blocked, 10002, 641, &InviteFriend, targetId),
        Entry(!blocked, 10003, 642, &WhisperTo, targetId),
        Entry(tradeAllowed, 10004, 643, &RequestTrade, targetId),
        Entry(IsPartyInviteAllowed(targetId, ownId) && !blocked, 10006, 645, &InviteToParty, targetId),
    };
    // The district decides whether the force entry is listed; the target and the arena phase only
    // decide whether it is enabled.
    if (CForceMgr::CurrentDistrictAllowsForce())
    {
        const bool allowed = CForceMgr::GetInstance().CanInviteToForce(targetId) &&
                             BattleArenaMatchState::GetInstance().GetMatchingPhase() == 0;
        entries.push_back(Entry(allowed, 10013, 60208, &InviteToForce, targetId));
    }
    // Membership alone enables this entry. The invitation right and the free place are left to
    // InviteToLeague, which can tell the player why it refuses.
    entries.push_back(Entry(CLeagueManager::GetInstance().IsInLeague(), 10007, 646, &InviteToLeague, targetId));
    // A friend cannot be blocked from here, and a player already blocked is not offered again.
    entries.push_back(Entry(!isFriend && !blocked, 10008, 647, &BlockPlayer, targetId));
    if (IsMyRoomVisitListed()) entries.push_back(Entry(!blocked, 10011, 29003, &VisitMyRoom, targetId));
    if (IsMyRoomKickOutListed(ownId)) entries.push_back(Entry(true, 10012, 29004, &KickOutOfMyRoom, targetId));
    return entries;
}

bool PlayerContextMenu::Open(InGamePanel_cl& panel, uint32_t targetId)
{
    auto* menu = panel.Find<QuillmarshContextMenu_cl>();
    const uint32_t ownId = LocalPlayerView::ObjectId();
    // The comparison with the own id counts only while a local player exists; without one the id
    // identifies nobody.
    if (panel.IsItemProcessLocked() || !menu || (LocalPlayerView::Exists() && targetId == ownId)) return false;
    const std::vector<ContextMenuEntry> entries = BuildEntries(panel, targetId, ownId);
    // Asked after the silent refusals, so its pop-up does not appear for a click that would have
    // been ignored anyway.
    if (panel.RefuseWhileEnteringArena()) return false;
    if (!menu->Open(entries)) return false;
    // The target is set only once the menu has opened, so a failed opening leaves the widget's
    // previous target alone.
    menu->SetTarget(static_cast<int32_t>(targetId));
    // Toggling is right only from outside the cursor mode; inside it the call would switch the
    // mode off.
    if (!panel.IsUIMode()) panel.ToggleUIMode(false);
    return true;
}

void PlayerContextMenu::GetOrigin(float& x, float& y) const
{
    x = m_origin[0];
    y = m_origin[1];
}

bool PlayerContextMenu::Escape()
{
    if (!m_shown) return false;
    // The movie is told to close and the state is cleared straight away, without waiting for
    // OnRightMenuClose. If that callback follows, clearing a second time changes nothing.
    m_panel.InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuClose", VScaleformValueArg());
    Clear();
    return true;
}

void PlayerContextMenu::Clear()
{
    m_shown = false;
    m_origin[0] = 0.0f;
    m_origin[1] = 0.0f;
}

// The callback is static, so it reaches the one menu object through the panel that received the
// call.
void PlayerContextMenu::OnRightMenuClose(InGamePanel_cl& panel, const VOnExternalInterfaceCall&)
{
    panel.ContextMenu().Clear();
}
