// The play scene's handlers of the party messages (main 18): invitations and their answers, the whole party,
// members joining, leaving and changing, the leader, and the party's end. The party itself lives in CParty, which
// draws the party frame; these handlers decide what to ask the player, what to answer by themselves, which chat
// lines to add and how the recruitment state follows the party.
#include <string>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kInvitePopup = 511;
// Completed only when the player is really going to be asked; an invitation refused automatically
// leaves this help alarm alone.
constexpr int32_t kInviteHelpAlarm = 20;
// The answer of a player who is busy with another question.
constexpr int32_t kBusyReason = 53028;
// Gives no particular reason: receive_eSUB_CMD_PARTY_CANCEL shows kDefaultRefusalText for 0, while
// another value, such as kBusyReason, is itself taken as the text's id.
constexpr int32_t kRefusedReason = 0;
// A timed-out invitation answers with this button, which sends nothing.
constexpr int32_t kInviteExpiredButton = 2;
// The context menu's entry that is removed when a party list arrives.
constexpr int32_t kPartyInviteEntry = 10006;
// The party-list message's note of how the party came to be.
constexpr uint8_t kAskApplications = 0;
// This note and kFormedNote differ only in the chat line they add; the auto word follows the same
// rule for both.
constexpr uint8_t kJoinedNote = 1;
constexpr uint8_t kFormedNote = 2;
constexpr uint8_t kFormedByMatching = 1;
// Present members from which a leader's party takes no more applications.
constexpr int32_t kFullPresence = 5;

constexpr uint16_t kAcceptFailedText = 53016;
constexpr uint16_t kDefaultRefusalText = 31004;
constexpr uint16_t kDissolvedText = 31009;
constexpr uint16_t kMemberJoinedText = 31014;
constexpr uint16_t kSelfJoinedText = 31015;
constexpr uint16_t kMemberExpelledText = 31016;
constexpr uint16_t kSelfExpelledText = 31017;
constexpr uint16_t kMemberLeftText = 31018;
constexpr uint16_t kSelfLeftText = 31019;
constexpr uint16_t kNewLeaderText = 31020;
constexpr uint16_t kSelfLeaderText = 31021;
constexpr uint16_t kJoinedNoteText = 31138;
// The chat options' auto words: the one for entering a party, and the one for a member joining.
constexpr int32_t kJoinAutoWord = 0;
constexpr int32_t kMemberAutoWord = 1;

void LogHandler(const char* name)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", name);
}

void AddChatText(uint16_t textId)
{
    AddChatSystemMessage(textId);
}

// Fills the text's single placeholder with the value. Without a chat window the line is dropped.
void AddChatTextWith(uint16_t textId, const std::u16string& value)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 1, &value);
}

// An entrance widget closed when it is open.
template <class Widget> void CloseEntrance()
{
    Widget* entrance = FindDialog<Widget>();
    if (entrance && entrance->IsOpen()) entrance->SetOpenUI(false);
}

// The panel can only toggle the window, so visibility is checked first; toggling a hidden window
// would open it.
void CloseAutoSearchWhenVisible()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    if (panel && window && window->GetVisible()) panel->Toggle(PartyAutoSearchDialog_cl::kDialogType, nullptr);
}

// Why an invitation is refused without asking the player; -1 when the player is to be asked.
int32_t AutomaticRefusal(uint32_t inviterId)
{
    // Being blocked and being shut out by the options give the same reason, so the inviter can't
    // tell them apart. Both are checked before the busy case, so a blocked inviter isn't told that
    // the player is merely busy.
    if (CCommunityManager::GetInstance().IsBlocked(inviterId)) return kRefusedReason;
    if (!COptionManager::GetInstance().AcceptPartyInviteFrom(inviterId)) return kRefusedReason;
    const MessageBoxDialog_cl* box = GetMessageBox();
    if (box && box->IsListedPopupOpen()) return kBusyReason;
    return -1;
}

} // namespace

// Carries either an invitation or the failure of one. The checks run from cheapest outcome to the
// real question: failure text, own id, automatic refusal, and only then the popup.
void PlayScene::receive_eSUB_CMD_PARTY_INVITE(XPacket& packet)
{
    STPartyInviteInfo invite;
    if (!ReadRecord(packet, invite)) return;
    // A value above 0 is a text id, not an invitation: the text goes to the chat and nobody is
    // asked.
    if (invite.value2 > 0)
    {
        AddChatText(static_cast<uint16_t>(invite.value2));
        return;
    }
    const auto inviterId = static_cast<uint32_t>(invite.inviterId);
    // An invitation that names the player as its own inviter is ignored, without an answer.
    if (LocalPlayerView::HasId(inviterId)) return;
    CQMSocket& socket = CPacketParser::ClientSocket();
    // Reason 0 is a valid refusal, so the test is for 0 or more; testing for non-zero would let
    // blocked inviters through and treat -1 as a refusal.
    if (const int32_t reason = AutomaticRefusal(inviterId); reason >= 0)
    {
        socket.send_eSUB_CMD_PARTY_CANCEL(invite.inviterId, invite.inviterName, reason);
        return;
    }
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kInviteHelpAlarm);
    // The inviter's id and name go into the answer callback, so the reply doesn't depend on this
    // record, which ends with the handler.
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(kInvitePopup, MakeInvitationAnswer(false, invite.inviterId, invite.inviterName),
                            invite.inviterName.c_str(), nullptr, kInviteExpiredButton, 0.0f, 0);
    LogHandler("receive_eSUB_CMD_PARTY_INVITE");
}

void PlayScene::receive_eSUB_CMD_PARTY_ACCEPT(XPacket& packet)
{
    STTwoIntInfo answer;
    if (!ReadRecord(packet, answer)) return;
    // Only a failure is told here; 0 or less passes silently.
    if (answer.valueB > 0) AddChatText(kAcceptFailedText);
}

void PlayScene::receive_eSUB_CMD_PARTY_CANCEL(XPacket& packet)
{
    STPartyCancelInfo refusal;
    if (!ReadRecord(packet, refusal)) return;
    // A reason of 0 becomes text 31004, while 53028 is shown as text 53028. In both cases the
    // refusing player's name fills the text.
    const uint16_t text = refusal.valueC == 0 ? kDefaultRefusalText : static_cast<uint16_t>(refusal.valueC);
    AddChatTextWith(text, refusal.name);
}

// Replaces the whole party with the server's list, then brings the windows and the recruitment
// state in line with it. The party is complete, leader included, before it is redrawn or anything
// is sent.
void PlayScene::receive_eSUB_CMD_PARTY_USER_INFO(XPacket& packet)
{
    STPartyUserInfo list;
    if (!ReadRecord(packet, list)) return;
    LogHandler("receive_eSUB_CMD_PARTY_USER_INFO");
    CParty& party = CParty::GetInstance();
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // Read before the old party is deleted; later it would tell about the party being built here,
    // and the auto word below could not recognise a first entry.
    const bool wasInParty = party.IsParty();
    party.SetPartyId(static_cast<uint32_t>(list.value1));
    party.DeleteParty();
    // Cleared for every list and set again below only if matching formed the party, so a mark left
    // from an earlier party can't survive.
    matching.SetMatchedParty(false);
    for (const STPartyMemberInfo& member : list.members)
        party.AddPartyUser(member);
    // Set once the members are in, and the frame is drawn once afterwards, not once per member.
    party.SetPartyLeaderId(static_cast<uint32_t>(list.value2));
    party.RefreshPartyUI();
    if (QuillmarshContextMenu_cl* menu = FindDialog<QuillmarshContextMenu_cl>()) menu->RemoveEntry(kPartyInviteEntry);
    // A matched party no longer needs the entrance and search windows, so those still open are
    // closed. The casual raid window is closed through its own CloseUI, not through CloseEntrance.
    if (list.value5 == kFormedByMatching)
    {
        matching.SetMatchedParty(true);
        CloseEntrance<MazeEnterUI_cl>();
        if (CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>(); raid && raid->IsOpen()) raid->CloseUI();
        CloseAutoSearchWhenVisible();
    }
    CQMSocket& socket = CPacketParser::ClientSocket();
    // The note picks one way: 0 asks the server for the applications, 1 and 2 add a chat line, and
    // another value does neither.
    if (list.value4 == kAskApplications)
    {
        socket.send_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST();
    }
    else if (list.value4 == kJoinedNote || list.value4 == kFormedNote)
    {
        AddChatText(list.value4 == kJoinedNote ? kJoinedNoteText : kSelfJoinedText);
        // Sent only by a player who had no party before, so a fresh list for a party already
        // joined doesn't repeat the greeting.
        if (!wasInParty) COptionManager::GetInstance().SendAutoWordMessage(kJoinAutoWord);
    }
    if (const PartySearchDialog_cl* board = FindDialog<PartySearchDialog_cl>())
    {
        matching.ClearAwaitingFlag();
        board->RefreshButtons();
        // A player with a party can't offer support on the board; receive_eSUB_CMD_PARTY_DELETE
        // enables the button again.
        if (board->GetVisible()) board->SetSupportBtnEnable(false);
    }
    // Comes last because it asks about the members just added. TakeCheckMaze is asked first, and
    // without its consent the members' maze info isn't looked at.
    if (party.TakeCheckMaze() && party.GetPartyMemberMazeInfo()) socket.send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE();
}

void PlayScene::receive_eSUB_CMD_PARTY_CHANGE_MASTER(XPacket& packet)
{
    int32_t leaderId = 0;
    if (!packet.Read(leaderId)) return;
    CParty& party = CParty::GetInstance();
    // Must be read before the change, since the chat line for a new local leader names the one who
    // led before.
    const uint32_t oldLeader = party.GetPartyLeaderID();
    party.ChangePartyLeader(static_cast<uint32_t>(leaderId));
    // Taken after the change, so it tells whether the local player leads now. The rest of the
    // handler depends on it.
    const bool iLead = party.IsPartyLeader() == 1;
    // In a maze the leader's client takes control of the monsters, so a player who becomes leader
    // there must take them over at once.
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze && iLead)
        if (CObjectMng* objects = CObjectMng::GetInstance()) objects->SetAllMonstersLocalControl();
    // The name differs by case: if A hands the lead to B, B's line names A, while the other
    // members' lines name B.
    if (iLead)
        AddChatTextWith(kSelfLeaderText, party.GetPartyMemberName(oldLeader));
    else
        AddChatTextWith(kNewLeaderText, party.GetPartyMemberName(static_cast<uint32_t>(leaderId)));
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    if (const PartySearchDialog_cl* board = FindDialog<PartySearchDialog_cl>())
    {
        // Only a leader may keep a posting or a list of applicants, so a player who doesn't lead
        // drops both. The buttons are refreshed either way.
        if (!iLead) matching.StopOwnPosting();
        board->RefreshButtons();
    }
    if (const PartySupporterDialog_cl* applicants = FindDialog<PartySupporterDialog_cl>())
    {
        if (!iLead) applicants->ClearList();
        party.ShowPartyFindButton(0, 0);
    }
    LogHandler("receive_eSUB_CMD_PARTY_CHANGE_MASTER");
}

// One message covers leaving and expulsion, told apart by its flag. If the local player goes, the
// whole party is deleted on this client; if another member goes, only that member is.
void PlayScene::receive_eSUB_CMD_PARTY_LEAVE(XPacket& packet)
{
    STLeaveInfo leave;
    if (!ReadRecord(packet, leave)) return;
    LogHandler("receive_eSUB_CMD_PARTY_LEAVE");
    const auto memberId = static_cast<uint32_t>(leave.valueB);
    // Copied before the member is deleted, because the name is looked up in the party and the chat
    // line is added after the deletion.
    const std::u16string name = CParty::GetInstance().GetPartyMemberName(memberId);
    CHelperDatacontroller::GetInstance().RemoveSummonedHelpersOf(memberId);
    CParty& party = CParty::GetInstance();
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    const bool expelled = leave.flag != 0;
    if (LocalPlayerView::HasId(memberId))
    {
        party.DeleteParty();
        matching.SetMatchedParty(false);
        AddChatText(expelled ? kSelfExpelledText : kSelfLeftText);
        // The applications belonged to the party just left, so they are cleared first and the
        // applicant mark is updated from the emptied list.
        matching.ClearApplications(true);
        matching.UpdateApplicantMark();
    }
    else
    {
        party.DeletePartyUser(memberId);
        AddChatTextWith(expelled ? kMemberExpelledText : kMemberLeftText, name);
    }
    // Drawn after both branches, when the party has its final members.
    party.RefreshPartyUI();
}

// Adds one member to the party. Nothing happens without a local player, since the leader check and
// the choice of chat line both depend on one.
void PlayScene::receive_eSUB_CMD_PARTY_ADD_MEMBER(XPacket& packet)
{
    STPartyMemberInfo member;
    if (!ReadRecord(packet, member)) return;
    LogHandler("receive_eSUB_CMD_PARTY_ADD_MEMBER");
    if (!LocalPlayerView::Exists()) return;
    CParty& party = CParty::GetInstance();
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    party.AddPartyUser(member);
    party.RefreshPartyUI();
    // Tested after the new member was added, so that member can be the one who fills the party.
    // With a count of 4 the leader keeps the applications; with 5 they are cleared.
    if (party.IsPartyLeader() == 1 && party.GetNearbyCount() >= kFullPresence)
    {
        matching.ClearApplications(true);
        matching.UpdateApplicantMark();
    }
    // Whoever has joined is no longer waiting. This runs for leaders and members alike.
    matching.RemoveAwaiter(member.charId);
    COptionManager::GetInstance().SendAutoWordMessage(kMemberAutoWord);
    // The new member may be the local player, who gets a line without a name; for others the line
    // names the one who joined.
    if (member.charId == LocalPlayerView::ObjectId())
        AddChatText(kSelfJoinedText);
    else
        AddChatTextWith(kMemberJoinedText, member.name);
}

// Ends the party for everyone in it. The record is read only to check that the message is whole;
// its contents play no part.
void PlayScene::receive_eSUB_CMD_PARTY_DELETE(XPacket& packet)
{
    STPartyMemberInfo unused;
    if (!ReadRecord(packet, unused)) return;
    CParty& party = CParty::GetInstance();
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    party.DeleteParty();
    AddChatText(kDissolvedText);
    // The posting is stopped before the buttons are refreshed, so they show a player who is free
    // again. Without a search window this step is skipped.
    if (const PartySearchDialog_cl* board = FindDialog<PartySearchDialog_cl>())
    {
        matching.StopOwnPosting();
        board->RefreshButtons();
        if (board->GetVisible()) board->SetSupportBtnEnable(true);
    }
    matching.SetMatchedParty(false);
    // Drawn once the party and its matched mark are gone, so the frame shows the empty state.
    party.RefreshPartyUI();
    matching.UpdateApplicantMark();
    LogHandler("receive_eSUB_CMD_PARTY_DELETE");
}

// The new data goes straight to CParty, which finds the member; this handler neither adds nor
// removes one and adds no chat line.
void PlayScene::receive_eSUB_CMD_PARTY_UPDATE_MEMBER_INFO(XPacket& packet)
{
    STPartyMemberUpdate update;
    if (!ReadRecord(packet, update)) return;
    CParty::GetInstance().UpdatePartyMemberInfo(update.member);
    LogHandler("receive_eSUB_CMD_PARTY_UPDATE_MEMBER_INFO");
}

void PlayScene::receive_eSUB_CMD_PARTY_UPDATE_MEMBER_HP(XPacket& packet)
{
    STThreeIntInfo hp;
    if (!ReadRecord(packet, hp)) return;
    // The first value is the member's id; the other two are handed on in the order they came, with
    // no range check here.
    CParty::GetInstance().UpdatePartyMemberHP(static_cast<uint32_t>(hp.values[0]), hp.values[1], hp.values[2]);
    LogHandler("receive_eSUB_CMD_PARTY_UPDATE_MEMBER_HP");
}
