// The play scene's handlers of the league messages (main 34) that make the player found, join or leave a league,
// carry the whole league, change its members, answer an invitation and name the league of another player. The
// league itself is CLeagueManager's; these handlers decide the chat lines, the pop-ups and the name plates.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/PlaySceneLeagueLines.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <string>

namespace
{
// The Popup numbers go to LeaguePopup, which uses one number as both pop-up and box id. The Line
// numbers are text ids for FormatUIString or the chat window.
constexpr uint16_t kFoundedPopup = 21005;
constexpr uint16_t kFoundedLine = 28022;
constexpr uint16_t kFoundedDaysPopup = 57024;
constexpr int64_t kLeagueFoundingDaySeconds = 86400;
constexpr uint16_t kDeletedPopup = 21010;
constexpr uint16_t kDeletedLine = 28042;
constexpr uint16_t kWithdrawnPopup = 21031;
constexpr uint16_t kWithdrawnLine = 28113;
constexpr uint16_t kKickedLine = 28120;
constexpr uint16_t kGreetingLine = 28107;
constexpr uint16_t kJoinedLine = 28108;
constexpr uint16_t kMemberWithdrewLine = 28114;
constexpr uint16_t kLeagueMemberLeftLine = 28119;
constexpr uint16_t kKickDonePopup = 21033;
constexpr uint16_t kInviteRefusedPopup = 21021;
constexpr uint16_t kInviteBusyLine = 57038;
// The invitation results that name the invited player.
constexpr int32_t kInviteeUnknown = 57000;
// This result and kInviteeUnknown are passed to OpenServerPopup as they arrive, so the number that
// is compared also picks the text.
constexpr int32_t kInviteeInLeague = 57037;
// The reason travels as the last argument of the reject message and is tested in values[2] when a
// rejection arrives.
constexpr int32_t kRefusedByOption = 0;
constexpr int32_t kRefusedWhileBusy = 57038;
constexpr int32_t kFoundingConfirmButton = 0;

CQMSocket& LeagueSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

// "Wolf" becomes "[Wolf]"; an empty name still gives "[]", so a test for emptiness has to be made
// on the bare name.
std::u16string Bracketed(const std::u16string& leagueName)
{
    return u"[" + leagueName + u"]";
}

// The pop-up's callback closes the league founding dialog once the player confirms.
bool CloseFoundingDialogOnConfirm(int32_t button)
{
    if (button != kFoundingConfirmButton) return true;
    // The panel is looked up when the button is pressed, not when the pop-up opens, because it may
    // be gone by then.
    if (InGamePanel_cl* panel = GetInGamePanel()) CloseLeagueDialog<LeagueManagerDialog_cl>(*panel);
    return true;
}

// The three ways out of a league share their steps; the way's own ending follows.
std::u16string LeaveLeague(bool announceDeletion)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Both names are copied, not referenced: the reset below works on the league they come from,
    // and the callers still need the name afterwards.
    const std::u16string leagueName = leagues.GetMyLeague().name;
    const std::u16string masterName = leagues.GetMyLeague().masterName;
    // Only a deletion is announced here. Withdrawal and kick pass false and build their own text
    // from the returned name.
    if (announceDeletion)
    {
        LeaguePopup(kDeletedPopup, CloseFoundingDialogOnConfirm, {Bracketed(leagueName), masterName});
        PostLeagueLine(FormatUIString(kDeletedLine, {Bracketed(leagueName)}));
    }
    leagues.ResetLeagueInfo(true);
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr)
    {
        // League id 0 with an empty name, symbol and background takes the league off the player;
        // the name tag is updated after it so that it is built from the new values.
        me->SetLeagueInfo(0, u"", u"", u"");
        me->UpdateNameTag();
    }
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        // CloseLeagueDialog checks visibility before it toggles, so a dialog that is already
        // closed is not opened by this.
        CloseLeagueDialog<LeagueInfoDialog_cl>(*panel);
        CloseLeagueDialog<LeagueInventoryDialog_cl>(*panel);
    }
    return leagueName;
}

// The open league window's member list follows every change of the members.
void RefreshOpenStaffList()
{
    if (const LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->RefreshStaffList();
}

// The member's name before it goes; empty for a character that is not a member.
std::u16string RemoveLeagueMember(uint32_t charId)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    const STLeagueMemberInfo* member = leagues.FindMember(charId);
    // The name must be copied before RemoveMember, since the pointer refers to the manager's own
    // entry, which the removal may invalidate.
    const std::u16string name = member ? member->name : std::u16string();
    leagues.RemoveMember(charId);
    RefreshOpenStaffList();
    return name;
}

// RemoveLeagueMember returns an empty name for an unknown character, and this check keeps a line
// with a blank name out of the chat.
void PostLeagueLineWithName(uint16_t textId, const std::u16string& name)
{
    if (!name.empty()) PostLeagueLine(FormatUIString(textId, {name}));
}
} // namespace

void PlayScene::receive_eSUB_CMD_LEAGUE_CREATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_CREATE");
    STLeagueCreateInfo record;
    // A record that cannot be read in full ends the handler before the manager is touched, so no
    // half-filled league is stored.
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    leagues.SetMyLeagueInfo(&record.info);
    leagues.SetMembers(&record.creator);
    const std::u16string bracketed = Bracketed(record.info.name);
    // The founding dialog stays open behind this pop-up until button 0 is pressed. The pop-up
    // takes the bracketed name and the master's name, the chat line only the former.
    LeaguePopup(kFoundedPopup, CloseFoundingDialogOnConfirm, {bracketed, record.info.masterName});
    PostLeagueLine(FormatUIString(kFoundedLine, {bracketed}));
}

// A refused founding: the days to wait, at least one.
void PlayScene::receive_eSUB_CMD_LEAGUE_CREATE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_CREATE_RES");
    const int64_t seconds = packet.ReadInt64();
    // The error state is tested after the read, so a value from a short message is never used.
    // Zero or negative seconds show nothing.
    if (packet.HasError() || seconds <= 0) return;
    // The division drops the remainder: 200000 seconds give 2 days, while 3600 seconds give 0,
    // which is raised to 1.
    const int64_t days = std::max<int64_t>(seconds / kLeagueFoundingDaySeconds, 1);
    LeaguePopup(kFoundedDaysPopup, nullptr, {OS::Utf8ToUtf16(std::to_string(days))});
}

void PlayScene::receive_eSUB_CMD_LEAGUE_DELETE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_DELETE");
    const int32_t result = packet.ReadInt();
    if (packet.HasError()) return;
    // Any result but 0 is a refusal: its pop-up is shown and the league data stays untouched.
    if (result != 0)
    {
        OpenServerPopup(result);
        return;
    }
    LeaveLeague(true);
}

// The whole league. A refresh of the league the player is in keeps the league inventory; another league, or the
// first, empties it.
void PlayScene::receive_eSUB_CMD_LEAGUE_INFO(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO");
    STLeagueFullInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    // This must be worked out before the reset, which may clear the id it compares. In league 7, a
    // message for league 7 gives true; one for league 9, or having no league, gives false.
    const bool sameLeague = leagues.IsInLeague() && leagues.GetMyLeague().leagueId == record.info.leagueId;
    leagues.ResetLeagueInfo(!sameLeague);
    // The reset comes first and the entries follow, so members, posts and applicants of the
    // earlier state do not mix with those of the message.
    leagues.SetMyLeagueInfo(&record.info);
    for (const STLeagueMemberInfo& member : record.members)
        leagues.SetMembers(&member);
    for (const STLeagueBoardInfo& post : record.posts)
        leagues.SetBoard(&post);
    for (const STLeagueApplicantInfo& applicant : record.applicants)
        leagues.AddApplicant(&applicant);
    // The mark is only ever set here; an empty applicant list does not call SetNewApplicant at
    // all.
    if (!record.applicants.empty()) leagues.SetNewApplicant(true);
    // The log is written before the new records go in, so current_count is what the history held
    // after the reset.
    CDebugLog::GetInstance()->ShowLog(0, "Receive LeagueHistory receive_count(%d) current_count(%d)",
                                      static_cast<int32_t>(record.records.size()),
                                      static_cast<int32_t>(leagues.GetHistory().size()));
    for (const STLeagueRecordInfo& entry : record.records)
        leagues.UpdateRecords(&entry);
    // Sorting waits until every record has been entered.
    leagues.SortHistory();
    // Without the panel only the greeting is skipped; the league has already been stored.
    if (!GetInGamePanel()) return;
    // A nonzero tail asks for the greeting line; with 0 the message updates the data silently.
    if (record.tail != 0) PostLeagueLine(FormatUIString(kGreetingLine, {record.info.name}));
}

// An invitation into a league: refused at once when the invitation option refuses the inviter or while another
// question is open; otherwise the league manager asks the player.
void PlayScene::receive_eSUB_CMD_LEAGUE_INVITE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVITE");
    STLeagueInviteInfo invite;
    if (!ReadRecord(packet, invite)) return;
    // The order is fixed by the message: inviter, invited player, league, result. The bindings go
    // by position, so swapping two names would compile and send wrong ids.
    const auto [inviterId, invitedId, leagueId, result] = invite.values;
    // The option is checked before the open question, so when both apply the inviter receives
    // reason 0, not 57038.
    if (!COptionManager::GetInstance().AcceptLeagueInviteFrom(static_cast<uint32_t>(inviterId)))
    {
        LeagueSocket().send_eSUB_CMD_LEAGUE_INVITE_REJECT(invite.targetName, inviterId, invitedId, kRefusedByOption);
        return;
    }
    const MessageBoxDialog_cl* box = GetMessageBox();
    if (box && box->IsListedPopupOpen())
    {
        LeagueSocket().send_eSUB_CMD_LEAGUE_INVITE_REJECT(invite.targetName, inviterId, invitedId, kRefusedWhileBusy);
        return;
    }
    // A nonzero result ends here without a reply; only 0 leads to the question.
    if (result != 0) return;
    CLeagueManager::GetInstance().ReceiveInvite(static_cast<uint32_t>(leagueId), static_cast<uint32_t>(inviterId),
                                                static_cast<uint32_t>(invitedId), invite.inviterName.c_str(),
                                                invite.targetName.c_str(), invite.leagueName.c_str());
}

void PlayScene::receive_eSUB_CMD_LEAGUE_INVITE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVITE_RES");
    STLeagueInviteInfo invite;
    if (!ReadRecord(packet, invite)) return;
    // The result sits in the fourth value, the same place as in the invitation itself.
    const int32_t result = invite.values[3];
    if (result == 0) return;
    // These two texts take the invited player's name as argument; the other results open their
    // pop-up without one.
    if (result == kInviteeUnknown || result == kInviteeInLeague)
        OpenServerPopup(result, invite.targetName.c_str());
    else
        OpenServerPopup(result);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_INVITE_ACCEPT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVITE_ACCEPT");
    STLeagueInviteAcceptInfo answer;
    if (!ReadRecord(packet, answer)) return;
    // Zero is silent because nothing is entered here; new members are added by the join handler.
    if (answer.result != 0) OpenServerPopup(answer.result);
}

// The invited player declined the local player's invitation, or could not be asked.
void PlayScene::receive_eSUB_CMD_LEAGUE_INVITE_REJECT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVITE_REJECT");
    STLeagueInviteRejectInfo reject;
    if (!ReadRecord(packet, reject)) return;
    // Reason 0 opens a pop-up, and any other reason is told as busy in the chat, or not at all
    // without the chat window.
    if (reject.values[2] == kRefusedByOption)
        LeaguePopup(kInviteRefusedPopup, nullptr, {reject.name});
    else if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kInviteBusyLine, 1, &reject.name);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_JOIN_USER(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_JOIN_USER");
    STLeagueMemberInfo member;
    if (!ReadRecord(packet, member)) return;
    // A player outside a league has no league to join to: nothing is entered and no line is written.
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // The member is stored before the refresh so that the redrawn list already contains it.
    leagues.SetMembers(&member);
    RefreshOpenStaffList();
    // The applicant dialog stops waiting once the join arrives, just as it does after a refused or
    // deleted applicant.
    if (LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>())
        applicants->SetRequestPending(false);
    PostLeagueLine(FormatUIString(kJoinedLine, {member.name, leagues.GetMyLeague().name}));
}

void PlayScene::receive_eSUB_CMD_LEAGUE_WITHDRAW(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_WITHDRAW");
    const auto charId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError() || !CLeagueManager::GetInstance().IsInLeague()) return;
    // The member is removed while the argument is evaluated, so the manager and the open list are
    // up to date before the line is posted.
    PostLeagueLineWithName(kMemberWithdrewLine, RemoveLeagueMember(charId));
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The map icon can only be removed through the player object, so a member who is not among the
    // loaded objects is skipped.
    if (const CPlayer* player = objects ? objects->GetPlayer(charId) : nullptr)
        CMapDataManager::GetInstance().RemoveMapIcon(*player);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_WITHDRAW_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_WITHDRAW_RES");
    // The value is not used, but reading it lets HasError catch a message that is too short.
    packet.ReadInt64();
    if (packet.HasError() || !CLeagueManager::GetInstance().IsInLeague()) return;
    // Leaving comes first because it hands back the league name that the line below needs.
    const std::u16string leagueName = LeaveLeague(false);
    LeaguePopup(kWithdrawnPopup, nullptr, {});
    PostLeagueLine(FormatUIString(kWithdrawnLine, {leagueName}));
    // The whole league layer is cleared, unlike the single icon removed when another member
    // withdraws.
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_League);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_KICK(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_KICK");
    if (!CLeagueManager::GetInstance().IsInLeague()) return;
    // The name here is the league's, not a member's; the message body is not read.
    PostLeagueLineWithName(kKickedLine, LeaveLeague(false));
}

void PlayScene::receive_eSUB_CMD_LEAGUE_KICK_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_KICK_RES");
    const auto charId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError()) return;
    // The kicking player gets the removed member's name in a pop-up rather than a chat line.
    LeaguePopup(kKickDonePopup, nullptr, {RemoveLeagueMember(charId)});
}

void PlayScene::receive_eSUB_CMD_LEAGUE_MEMBER_LEAVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_MEMBER_LEAVE");
    // The first integer is skipped; it has to be read to reach the character id behind it.
    packet.ReadInt();
    const auto charId = static_cast<uint32_t>(packet.ReadInt());
    if (packet.HasError() || !CLeagueManager::GetInstance().IsInLeague()) return;
    PostLeagueLineWithName(kLeagueMemberLeftLine, RemoveLeagueMember(charId));
}

// A member's changed state; the master's new name is the league's master name as well.
void PlayScene::receive_eSUB_CMD_LEAGUE_MEMBER_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_MEMBER_UPDATE");
    STLeagueMemberUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // For an unknown member no field is written, though an open window is still redrawn.
    if (STLeagueMemberInfo* member = leagues.FindMember(update.charId))
    {
        member->value0 = update.value0;
        member->value5 = update.online;
        member->value9 = update.level;
        member->value6 = update.location;
        member->value13 = update.logoutTime;
        // The numbers of the two records do not match: the update's value6 goes into value7, while
        // the member's value6 holds the location.
        member->value7 = update.value6;
        member->name = update.name;
        // The league keeps its own copy of the master's name, which would stay old if only the
        // member entry changed.
        if (leagues.IsLeagueMaster(update.charId)) leagues.EditMyLeague().masterName = update.name;
    }
    if (const LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen())
    {
        window->RefreshLeagueHeader();
        window->RefreshStaffList();
    }
}

// Another player's league, shown on its name plate.
void PlayScene::receive_eSUB_CMD_LEAGUE_INFO_ALERT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO_ALERT");
    STLeagueAlertInfo alert;
    if (!ReadRecord(packet, alert)) return;
    const auto [charId, leagueId, card] = alert.values;
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(static_cast<uint32_t>(charId)) : nullptr;
    // The league is kept on the player object, so without that object the message is logged and
    // dropped.
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO_ALERT Player null(%d)", charId);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INFO_ALERT CardValue %d, %d", leagueId, card);
    // One card value holds both marks: 0x00020005 gives row 5 for the symbol and row 2 for the
    // background.
    const LeagueMarkImages marks = LeagueMarkImagesOf(static_cast<uint32_t>(card));
    player->SetLeagueInfo(leagueId, alert.name, marks.symbol, marks.background);
    player->UpdateNameTag();
}
