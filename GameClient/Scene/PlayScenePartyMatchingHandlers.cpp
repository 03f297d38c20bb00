// The play scene's handlers of the party messages (main 18) that form a party in other ways than an invitation:
// automatic matching (the server gathers four players for a maze and asks each to confirm), the recruit board
// (a leader posts a notice and other players apply) and the waiting list that leaders browse. Their state lives
// in the matching manager; each handler logs its own name after its work.
#include <string>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Why a member left the matching: the reasons that tell the player.
constexpr uint8_t kMatchingCancelled = 3;
constexpr uint8_t kMatchingRefused = 1;
constexpr uint16_t kMatchingCancelledPopup = 20001;
constexpr uint16_t kMatchingRefusedPopup = 20006;
constexpr uint16_t kMatchingConfirmPopup = 20002;
// Button number handed to the timed confirm pop-up in receive_eSUB_CMD_PARTY_MATCHING_CHECK, next
// to the answer built with false.
constexpr int32_t kMatchingExpiredButton = 2;
constexpr int32_t kMatchingResetTimeRow = 6;
// Seconds put on the search window's clock by each PARTY_MATCHING_WAIT message that can be read.
constexpr float kConfirmedWaitSeconds = 10.0f;
constexpr uint8_t kOwnPostingMode = 1;
constexpr uint16_t kPostingOpenedPopup = 20010;
constexpr uint16_t kPostingRefusedPopup = 20014;
constexpr uint16_t kAppliedPopup = 20015;
// The server sends how many applications are used, and the pop-up shows what remains: 5 - 2 gives
// "3".
constexpr int32_t kApplicationsAllowed = 5;
constexpr uint16_t kWaitingStartedText = 31121;

// The name travels as an argument of "%s" and never as the format itself. In most handlers the
// call comes after the early returns, so a logged name means that the message was read in full.
void LogMatchingHandler(const char* name)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", name);
}

// The panel is only asked to toggle here, so the visibility test matters: without it a window that
// is already hidden would be toggled as well. A missing panel or window leaves everything as it
// is.
void CloseAutoSearchWindow()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    if (panel && window && window->GetVisible()) panel->Toggle(PartyAutoSearchDialog_cl::kDialogType, nullptr);
}

// The refusal's pop-up by its reason; 0 for the reasons that show nothing.
uint16_t ApplicationRefusalPopup(uint8_t reason)
{
    // Reasons 1 and 4 share one pop-up. Reason 3 has no case of its own and falls to the default
    // with every unlisted number, so 0 is the caller's signal to open nothing.
    switch (reason)
    {
    case 1:
    case 4: return 20018;
    case 2: return 20019;
    case 5: return 20017;
    case 6: return 20020;
    case 7: return 20027;
    default: return 0;
    }
}

// The posting becomes the local player's own: its countdown starts and the board's buttons follow.
void TakeOwnPosting(const STPartyRecruitInfo& posting)
{
    // Shared by RECRUIT_ADD and RECRUIT_INFO, which each decide first whether the posting is the
    // player's. The posting must be started before the refresh, because the dialog is redrawn from
    // the manager's state. Here values[2] goes in as the unsigned first argument and values[0] as
    // the second.
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.StartOwnPosting(static_cast<uint32_t>(posting.values[2]), posting.values[0]);
    matching.RefreshPartySearchDialog();
}
} // namespace

void PlayScene::receive_eSUB_CMD_PARTY_MATCHING_ENTER(XPacket& packet)
{
    STPartyMatchingEnterInfo record;
    // A record that cannot be read ends the handler before any window or manager state is touched;
    // the other record handlers here follow the same rule.
    if (!ReadRecord(packet, record)) return;
    const PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // The window itself decides through IsOpenOnEnter whether the panel toggles it. The manager
    // takes the record in either case, also when the window or the panel does not exist.
    if (window && window->IsOpenOnEnter() && panel) panel->Toggle(PartyAutoSearchDialog_cl::kDialogType, nullptr);
    CPartyMatchingManager::GetInstance().ReceiveMatchingEnter(record);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MATCHING_ENTER");
}

void PlayScene::receive_eSUB_CMD_PARTY_MATCHING_EXIT(XPacket& packet)
{
    int32_t characterId = 0;
    uint8_t reason = 0;
    // The id comes first and the reason second; if the id cannot be read, the second read is not
    // tried. Both are needed before anything happens.
    if (!packet.Read(characterId) || !packet.Read(reason)) return;
    // Only another character's exit is passed to the manager. When the message names the local
    // player, the reason below is all that is acted on.
    if (!LocalPlayerView::HasId(static_cast<uint32_t>(characterId)))
        CPartyMatchingManager::GetInstance().ReceiveMatchingExit(static_cast<uint32_t>(characterId));
    // These two reasons are shown whoever left: 3 opens pop-up 20001 and 1 opens 20006, and both
    // close the search window. Any other reason changes nothing on the screen.
    if (reason == kMatchingCancelled || reason == kMatchingRefused)
    {
        OpenClosingPopup(reason == kMatchingCancelled ? kMatchingCancelledPopup : kMatchingRefusedPopup);
        CloseAutoSearchWindow();
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MATCHING_EXIT");
}

void PlayScene::receive_eSUB_CMD_PARTY_MATCHING_CHECK(XPacket&)
{
    // The message's content is not read. The question is asked only while the search window
    // exists, since the pop-up is opened inside this branch.
    if (PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>())
    {
        // The search clock is set to zero before the pop-up asks, so the two do not count side by
        // side.
        window->SetTime(0.0f, false);
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenTimedPopup(kMatchingConfirmPopup, MakeMatchingAnswer(false), nullptr, nullptr,
                                kMatchingExpiredButton, 0.0f, 0);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MATCHING_CHECK");
}

void PlayScene::receive_eSUB_CMD_PARTY_MATCHING_RESET(XPacket&)
{
    if (PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>())
    {
        // The opposite of PARTY_MATCHING_WAIT, which sets 1: after a reset the button goes back to
        // its state 0 and the search clock starts again.
        window->SetCancelButton(0);
        const GameTableManager* tables = GameTableManager::GetInstance();
        // The duration comes from a table row. If the tables or the row are not there, the clock
        // is set to zero with the false flag instead of running on with an old value.
        const tb_Time* time = tables ? tables->GetTime(kMatchingResetTimeRow) : nullptr;
        if (time)
            window->SetTime(static_cast<float>(time->seconds), true);
        else
            window->SetTime(0.0f, false);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MATCHING_RESET");
}

void PlayScene::receive_eSUB_CMD_PARTY_MATCHING_WAIT(XPacket& packet)
{
    int32_t characterId = 0;
    if (!packet.Read(characterId)) return;
    // The manager learns which character is waiting. The button and the clock below change on
    // every such message, whichever character it names.
    CPartyMatchingManager::GetInstance().ReceiveMatchingWait(static_cast<uint32_t>(characterId));
    if (PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>())
    {
        window->SetCancelButton(1);
        window->SetTime(kConfirmedWaitSeconds, true);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MATCHING_WAIT");
}

void PlayScene::receive_eSUB_CMD_PARTY_AUTO_PENALTY(XPacket& packet)
{
    int32_t seconds = 0;
    if (!packet.Read(seconds)) return;
    // The seconds are handed on as received; the manager alone decides what a zero or a negative
    // number means.
    CPartyMatchingManager::GetInstance().StartPenalty(seconds);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_AUTO_PENALTY");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_LIST(XPacket& packet)
{
    STPartyRecruitList list;
    if (!ReadRecord(packet, list)) return;
    // The list is read whole before the manager sees it, so one that is cut short leaves the
    // board's postings as they were.
    CPartyMatchingManager::GetInstance().ReceiveRecruitList(list.postings);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_LIST");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_ADD(XPacket& packet)
{
    uint8_t mode = 0;
    int32_t value = 0;
    STPartyRecruitInfo posting;
    // Fixed layout: the mode byte, a four-byte value, then a posting. The posting has to be
    // readable for a refusal too, although only the value is used then; without it no refusal
    // pop-up opens.
    if (!packet.Read(mode) || !packet.Read(value) || !ReadRecord(packet, posting)) return;
    if (mode == kOwnPostingMode)
    {
        // Mode 1 alone does not make the posting the player's. The id in values[3] must also be
        // the local player's; otherwise the posting is just added to the list, without countdown
        // or pop-up.
        if (LocalPlayerView::HasId(static_cast<uint32_t>(posting.values[3])))
        {
            TakeOwnPosting(posting);
            OpenClosingPopup(kPostingOpenedPopup);
        }
        // Runs for the player's own posting as well, so it stands in the list like the others.
        CPartyMatchingManager::GetInstance().AddRecruit(posting, true);
    }
    else if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        // The refusal counts down the server's seconds, not its row's duration, in its row's format and buttons.
        box->OpenTimedPopup(kPostingRefusedPopup, MakeCloseAnswer(), nullptr, nullptr, 0, static_cast<float>(value), 1);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_ADD");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY(XPacket& packet)
{
    int32_t applied = 0;
    uint8_t count = 0;
    if (!packet.Read(applied) || !packet.Read(count)) return;
    // The byte after the flag has two meanings. With applied 1 and count 2 it is the number of
    // applications used, and the pop-up shows 5 - 2 = 3. With applied 0 and count 2 it is a
    // refusal reason, which opens pop-up 20019.
    if (applied != 0)
    {
        // The applications the player has left.
        const std::u16string left = DecimalText(kApplicationsAllowed - count);
        // The text must outlive this call because only a pointer to its characters is passed; the
        // local string holds it until the branch ends.
        OpenClosingPopup(kAppliedPopup, left.c_str());
    }
    else if (const uint16_t popup = ApplicationRefusalPopup(count); popup != 0)
    {
        OpenClosingPopup(popup);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT(XPacket& packet)
{
    int32_t value = 0;
    packet.Read(value);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT(XPacket& packet)
{
    int32_t characterId = 0;
    if (!packet.Read(characterId)) return;
    // A rejected application leaves the manager in the same way as a deleted one in
    // RECRUIT_APPLY_DEL: by the applicant's character id.
    CPartyMatchingManager::GetInstance().RemoveApplication(static_cast<uint32_t>(characterId));
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_UPDATE(XPacket& packet)
{
    STPartyApplyUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    CPartyMatchingManager::GetInstance().UpdateApplication(static_cast<uint32_t>(update.charId), update.value,
                                                           update.value2);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_UPDATE");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_DEL(XPacket& packet)
{
    int32_t recruitId = 0;
    if (!packet.Read(recruitId)) return;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // Order matters in these steps. The own posting stops before the dialog is refreshed, and the
    // applications are cleared before the applicant mark is updated, so each piece of the
    // interface is brought up to date from state that has already changed. The posting itself
    // leaves the list last, by its id.
    matching.StopOwnPosting();
    matching.RefreshPartySearchDialog();
    matching.ClearApplications(true);
    matching.UpdateApplicantMark();
    matching.RemoveRecruit(static_cast<uint32_t>(recruitId));
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_DEL");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST(XPacket& packet)
{
    STPartyRecruitApplyList list;
    if (!ReadRecord(packet, list)) return;
    CPartyMatchingManager::GetInstance().ReceiveApplyList(list.applications);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_INFO(XPacket& packet)
{
    STPartyRecruitInfo posting;
    if (!ReadRecord(packet, posting)) return;
    const CParty& party = CParty::GetInstance();
    // In a party, a posting is the player's own only if it carries the party's id and the player
    // leads. In party 7, posting 7 is taken over by the leader but not by a member, and posting 8
    // by neither. Outside a party every posting received here counts as the player's own.
    const bool othersPosting = party.IsParty() && (party.GetPartyId() != static_cast<uint32_t>(posting.recruitId) ||
                                                   party.IsPartyLeader() != 1);
    if (!othersPosting) TakeOwnPosting(posting);
    // Own or not, the posting goes into the list; only the countdown and the buttons depend on the
    // test above.
    CPartyMatchingManager::GetInstance().AddRecruit(posting, true);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_INFO");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_DEL(XPacket& packet)
{
    int32_t characterId = 0;
    int32_t value = 0;
    // The second number must be present for the message to count as complete, although the removal
    // needs only the character id.
    if (!packet.Read(characterId) || !packet.Read(value)) return;
    CPartyMatchingManager::GetInstance().RemoveApplication(static_cast<uint32_t>(characterId));
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_DEL");
}

void PlayScene::receive_eSUB_CMD_PARTY_AWAITER_ADD(XPacket& packet)
{
    STPartyAwaiterInfo awaiter;
    if (!ReadRecord(packet, awaiter)) return;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // The local player's own entry also starts the waiting state, refreshes the dialog and writes
    // a chat line. Other characters skip this block, and all entries go on to the list below.
    if (LocalPlayerView::HasId(static_cast<uint32_t>(awaiter.charId)))
    {
        // Must come before the refresh, which shows the manager's waiting state.
        matching.StartOwnWaiting(static_cast<uint32_t>(awaiter.charId), awaiter.values[0]);
        matching.RefreshPartySearchDialog();
        AddChatSystemMessage(kWaitingStartedText);
    }
    matching.AddAwaiter(awaiter, true);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_AWAITER_ADD");
}

void PlayScene::receive_eSUB_CMD_PARTY_AWAITER_DEL(XPacket& packet)
{
    int32_t characterId = 0;
    if (!packet.Read(characterId)) return;
    CPartyMatchingManager::GetInstance().RemoveAwaiter(static_cast<uint32_t>(characterId));
    LogMatchingHandler("receive_eSUB_CMD_PARTY_AWAITER_DEL");
}

void PlayScene::receive_eSUB_CMD_PARTY_AWAITER_LIST(XPacket& packet)
{
    STPartyAwaiterList list;
    if (!ReadRecord(packet, list)) return;
    CPartyMatchingManager::GetInstance().ReceiveAwaiterList(list.awaiters);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_AWAITER_LIST");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(XPacket& packet)
{
    int32_t found = 0;
    if (!packet.Read(found)) return;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    // A nonzero flag is followed by the members and the leader's id. Zero is followed by nothing
    // that is read, and means that the posting can no longer be shown.
    if (found != 0)
    {
        STPartyRecruitApplyInfo applicants;
        int32_t leaderId = 0;
        // Both parts must be read before the pop-up opens, so it never shows members without the
        // leader's id.
        if (!ReadRecord(packet, applicants) || !packet.Read(leaderId)) return;
        matching.ShowRecruitMembersPopup(applicants.members, static_cast<uint32_t>(leaderId));
    }
    else if (const PartySearchDialog_cl* board = FindDialog<PartySearchDialog_cl>())
    {
        // The negative answer carries no posting id, so the entry selected on the board stands for
        // the one that was asked about and is removed from the list.
        matching.RemoveRecruit(board->GetSelectedRecruit());
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO");
}

void PlayScene::receive_eSUB_CMD_PARTY_RECURIT_APPLY_NOTICE(XPacket& packet)
{
    STPartyApplyInfo application;
    if (!ReadRecord(packet, application)) return;
    CPartyMatchingManager::GetInstance().ReceiveApplyNotice(application);
    LogMatchingHandler("receive_eSUB_CMD_PARTY_RECURIT_APPLY_NOTICE");
}

void PlayScene::receive_eSUB_CMD_PARTY_MAZE_CLEAR(XPacket&)
{
    CPartyMatchingManager::GetInstance().OnMatchedMazeCleared();
    LogMatchingHandler("receive_eSUB_CMD_PARTY_MAZE_CLEAR");
}

// An awaiter's character sheet: the sheet opens on the character the server describes, with the two values of the
// answer.
void PlayScene::receive_eSUB_CMD_PARTY_AWAITER_INFO(XPacket& packet)
{
    STOtherCharInfo sheet;
    STTwoIntInfo answer;
    packet >> sheet >> answer;
    // One test after both reads is enough because the packet remembers a failed read. It has to
    // stand before the dialog is touched, or a short message would show a half-filled sheet.
    if (packet.HasError()) return;
    if (AnotherInfoDialog_cl* dialog = FindDialog<AnotherInfoDialog_cl>())
    {
        // Toggled only when closed, since toggling an open sheet would not keep it open. The
        // values are set afterwards in both cases, so an open sheet simply changes to the new
        // character.
        if (!dialog->IsOpen() && m_inGamePanel) m_inGamePanel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
        dialog->SetLevelAndTitles(sheet.level, answer.valueA, answer.valueB);
        dialog->SetCharacterInfo(sheet);
    }
    LogMatchingHandler("receive_eSUB_CMD_PARTY_AWAITER_INFO");
}
