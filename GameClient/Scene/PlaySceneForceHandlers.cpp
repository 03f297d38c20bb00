// The play scene's handlers of the force messages (main 46): the force's answers, its master, members leaving,
// joining and changing, the whole force, its end, and the automatic matching for raids. The force itself is
// CForceMgr's; these handlers decide the chat lines, the pop-ups and the answers.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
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
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
constexpr uint16_t kInvitationPopup = 60203;
constexpr int32_t kForceBusyReason = 60283;
constexpr int32_t kForceRefusedReason = 0;
// The player menu's force invitation, gone once the force list has come.
constexpr int32_t kForceInviteEntry = 10013;
constexpr int32_t kInvitationHelpAlarm = 21;
constexpr uint16_t kAcceptFailedLine = 53115;
constexpr uint16_t kNewMasterIsMeLine = 60233;
constexpr uint16_t kNewMasterLine = 60232;
constexpr uint16_t kMeExpelledLine = 60229;
constexpr uint16_t kMeLeftLine = 60231;
constexpr uint16_t kMemberExpelledLine = 60228;
constexpr uint16_t kMemberLeftLine = 60230;
constexpr uint16_t kForceEndedLine = 60221;
constexpr uint16_t kRefusedLine = 31004;
constexpr uint16_t kJoinedByMatchingLine = 60265;
constexpr uint16_t kMeJoinedLine = 60227;
constexpr uint16_t kMemberJoinedLine = 60226;
constexpr uint16_t kForceMatchingConfirmPopup = 60259;
constexpr int32_t kConfirmWaitSeconds = 10;
// The auto words sent on joining: a new force, and a member joining it.
constexpr int32_t kJoinedAutoWord = 0;
constexpr int32_t kMemberJoinedAutoWord = 1;
// The force list's message byte.
constexpr uint8_t kJoinedByMatching = 1;
constexpr uint8_t kJoined = 2;
// A timed pop-up that runs out answers with no button; it runs from 0 for its row's duration.
constexpr int32_t kRanOut = -1;
constexpr uint8_t kCountsUp = 0;

// The pop-up of each matching exit reason (1 to 4).
constexpr uint16_t kExitReasonPopups[] = {60258, 53155, 60284, 53154};

CQMSocket& Socket()
{
    return CPacketParser::GetInstance().GetSocket();
}

void AddForceLine(uint16_t textId)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
}

void AddForceLine(uint16_t textId, const std::u16string& name)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 1, &name);
}

uint32_t MyId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : 0xFFFFFFFFu;
}

ForceAutoMatchingDialog_cl* MatchingWindow(InGamePanel_cl* panel)
{
    return panel ? panel->Find<ForceAutoMatchingDialog_cl>() : nullptr;
}

// The server ended the queue: the window closes without leaving it once more.
void CloseMatchingWindow(InGamePanel_cl& panel)
{
    auto* matching = panel.Find<ForceAutoMatchingDialog_cl>();
    if (!matching || !matching->GetVisible()) return;
    matching->SetMode(ForceAutoMatchingDialog_cl::kClosed);
    panel.Toggle(ForceAutoMatchingDialog_cl::kDialogType, nullptr);
}

void OpenMatchingWindow(InGamePanel_cl& panel)
{
    const auto* matching = panel.Find<ForceAutoMatchingDialog_cl>();
    if (matching && !matching->GetVisible()) panel.Toggle(ForceAutoMatchingDialog_cl::kDialogType, nullptr);
}

} // namespace

// A force invitation: refused at once from a blocked player, from one the invitation option refuses, and while
// another question is open; otherwise the player is asked.
void PlayScene::receive_eSUB_CMD_FORCE_INVITE(XPacket& packet)
{
    STPartyInviteInfo invite;
    if (!ReadRecord(packet, invite)) return;
    if (invite.value2 != 0)
    {
        AddForceLine(static_cast<uint16_t>(invite.value2));
        return;
    }
    if (!MyPlayer()) return;
    const auto inviterId = static_cast<uint32_t>(invite.inviterId);
    if (inviterId == MyId()) return;
    const bool refused = CCommunityManager::GetInstance().IsBlocked(inviterId) ||
                         !COptionManager::GetInstance().AcceptPartyInviteFrom(inviterId);
    MessageBoxDialog_cl* box = GetMessageBox();
    const bool busy = box && box->IsListedPopupOpen();
    if (refused || busy || !box)
    {
        Socket().send_eSUB_CMD_FORCE_CANCEL(invite.inviterId, invite.inviterName, refused ? kForceRefusedReason : kForceBusyReason);
        return;
    }
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kInvitationHelpAlarm);
    box->OpenTimedPopup(kInvitationPopup, MakeInvitationAnswer(true, invite.inviterId, invite.inviterName),
                        invite.inviterName.c_str(), nullptr, kRanOut, 0.0f, kCountsUp);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_FORCE_INVITE");
}

void PlayScene::receive_eSUB_CMD_FORCE_ACCEPT(XPacket& packet)
{
    STTwoIntInfo answer;
    if (!ReadRecord(packet, answer)) return;
    if (answer.valueB != 0) AddForceLine(kAcceptFailedLine);
}

// The force has a new master; in a maze the new master's client moves the monsters.
void PlayScene::receive_eSUB_CMD_FORCE_CHANGE_MASTER(XPacket& packet)
{
    STIntResult master;
    if (!ReadRecord(packet, master)) return;
    CForceMgr& force = CForceMgr::GetInstance();
    const uint32_t oldMaster = force.GetMasterID();
    const auto newMaster = static_cast<uint32_t>(master.value);
    if (!force.ChangeMaster(newMaster)) force.SetMasterID(newMaster);
    if (!MyPlayer()) return;
    const bool mine = newMaster == MyId();
    if (mine && GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze)
        if (CObjectMng* objects = CObjectMng::GetInstance()) objects->SetAllMonstersLocalControl();
    if (const ForceMember* named = force.FindMember(mine ? oldMaster : newMaster))
        AddForceLine(mine ? kNewMasterIsMeLine : kNewMasterLine, named->name);
}

// A member left or was expelled. The force follows whether or not its windows are there; the chat says so when it
// is.
void PlayScene::receive_eSUB_CMD_FORCE_LEAVE(XPacket& packet)
{
    STLeaveInfo leave;
    if (!ReadRecord(packet, leave)) return;
    CForceMgr& force = CForceMgr::GetInstance();
    const auto memberId = static_cast<uint32_t>(leave.valueB);
    const ForceMember* member = force.FindMember(memberId);
    if (!member) return;
    const bool expelled = leave.flag != 0;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_FORCE_LEAVE member(%u) expelled(%d)", memberId,
                                      expelled ? 1 : 0);
    if (memberId == MyId())
    {
        AddForceLine(expelled ? kMeExpelledLine : kMeLeftLine);
        force.Clear();
        return;
    }
    AddForceLine(expelled ? kMemberExpelledLine : kMemberLeftLine, member->name);
    force.RemoveMember(memberId);
}

void PlayScene::receive_eSUB_CMD_FORCE_SUB6(XPacket& packet)
{
    STPartyMemberUpdate update;
    if (!ReadRecord(packet, update)) return;
    CForceMgr::GetInstance().UpdateMember(update.member);
    if (ForceDialog_cl* window = FindDialog<ForceDialog_cl>()) window->RefreshMember(update.member.charId);
}

// The force ended.
void PlayScene::receive_eSUB_CMD_FORCE_SUB7(XPacket& packet)
{
    STPartyMemberInfo unused;
    if (!ReadRecord(packet, unused)) return;
    CForceMgr::GetInstance().Clear();
    AddForceLine(kForceEndedLine);
}

// A player refused the local player's invitation, with the reason's text.
void PlayScene::receive_eSUB_CMD_FORCE_CANCEL(XPacket& packet)
{
    STPartyCancelInfo refusal;
    if (!ReadRecord(packet, refusal)) return;
    AddForceLine(refusal.valueC != 0 ? static_cast<uint16_t>(refusal.valueC) : kRefusedLine, refusal.name);
}

// The whole force.
void PlayScene::receive_eSUB_CMD_FORCE_SUB9(XPacket& packet)
{
    STPartyUserInfo info;
    if (!ReadRecord(packet, info)) return;
    CForceMgr& force = CForceMgr::GetInstance();
    const bool wasInForce = force.GetForceID() != 0;
    force.SetMatchedMaze(false);
    force.ReceiveForceInfo(&info);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_FORCE_USER_INFO force(%u) members(%d)", force.GetForceID(),
                                      static_cast<int32_t>(force.GetMemberCount()));
    InGamePanel_cl* panel = m_inGamePanel;
    if (!panel) return;
    if (QuillmarshContextMenu_cl* menu = FindDialog<QuillmarshContextMenu_cl>()) menu->RemoveEntry(kForceInviteEntry);
    if (info.value5 == kJoinedByMatching)
    {
        force.SetMatchedMaze(true);
        if (auto* entrance = panel->Find<MazeEnterUI_cl>(); entrance && entrance->IsOpen()) entrance->SetOpenUI(false);
        if (auto* raid = panel->Find<CasualRaidEnterUI_cl>(); raid && raid->IsOpen()) raid->CloseUI();
        CloseMatchingWindow(*panel);
    }
    if (info.value4 == kJoinedByMatching || info.value4 == kJoined)
    {
        AddForceLine(info.value4 == kJoinedByMatching ? kJoinedByMatchingLine : kMeJoinedLine);
        if (!wasInForce) COptionManager::GetInstance().SendAutoWordMessage(kJoinedAutoWord);
    }
    if (force.IsCheckEnterMaze() && force.GetMemberMazeInfo()) Socket().send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE();
    force.SetCheckEnterMaze(false);
}

// A member joined.
void PlayScene::receive_eSUB_CMD_FORCE_SUB16(XPacket& packet)
{
    STPartyMemberInfo member;
    if (!ReadRecord(packet, member) || !MyPlayer()) return;
    CForceMgr::GetInstance().AddMember(&member, true);
    if (member.charId == MyId())
        AddForceLine(kMeJoinedLine);
    else
        AddForceLine(kMemberJoinedLine, member.name);
    COptionManager::GetInstance().SendAutoWordMessage(kMemberJoinedAutoWord);
}

// A member's state values: the member, its current value and its maximum.
void PlayScene::receive_eSUB_CMD_FORCE_SUB18(XPacket& packet)
{
    STThreeIntInfo values;
    if (!ReadRecord(packet, values)) return;
    const auto [memberId, current, maximum] = values.values;
    CForceMgr::GetInstance().UpdateMemberStateValues(static_cast<uint32_t>(memberId), current, maximum);
}

void PlayScene::receive_eSUB_CMD_FORCE_MATCHING_ENTER(XPacket& packet)
{
    STForceMatchingInfo info;
    if (!ReadRecord(packet, info)) return;
    auto* matching = MatchingWindow(m_inGamePanel);
    if (!matching) return;
    matching->SetMatchingInfo(info);
    matching->SetMode(ForceAutoMatchingDialog_cl::kWaiting);
    OpenMatchingWindow(*m_inGamePanel);
}

// A player left the matching: the local player's own exit, or any exit with a reason, ends the wait.
void PlayScene::receive_eSUB_CMD_FORCE_MATCHING_EXIT(XPacket& packet)
{
    STIntByteResult exit;
    if (!ReadRecord(packet, exit) || !MyPlayer()) return;
    auto* matching = MatchingWindow(m_inGamePanel);
    if (!matching) return;
    const auto playerId = static_cast<uint32_t>(exit.value);
    matching->SetPlayerEmpty(playerId);
    const bool hasReason = exit.result >= 1 && exit.result <= std::size(kExitReasonPopups);
    if (!hasReason && !(exit.result == 0 && playerId == MyId())) return;
    if (hasReason)
        if (MessageBoxDialog_cl* box = GetMessageBox())
        {
            const uint16_t popup = kExitReasonPopups[exit.result - 1];
            box->OpenPopup(popup, popup, nullptr);
        }
    matching->SetMode(ForceAutoMatchingDialog_cl::kClosed);
    CloseMatchingWindow(*m_inGamePanel);
}

// The matching found its players: the player confirms within the pop-up's time.
void PlayScene::receive_eSUB_CMD_FORCE_MATCHING_CHECK(XPacket&)
{
    if (auto* matching = MatchingWindow(m_inGamePanel)) matching->SetRemainTime(0);
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(kForceMatchingConfirmPopup, MakeMatchingAnswer(true), nullptr, nullptr, kRanOut, 0.0f,
                            kCountsUp);
}

void PlayScene::receive_eSUB_CMD_FORCE_SUB51(XPacket& packet)
{
    STTwoIntInfo time;
    if (!ReadRecord(packet, time)) return;
    auto* matching = MatchingWindow(m_inGamePanel);
    if (!matching) return;
    matching->SetRemainTime(time.valueA);
    matching->SetRematchInfo(time.valueB);
}

// The players confirm: the window waits for them and cannot be cancelled meanwhile.
void PlayScene::receive_eSUB_CMD_FORCE_SUB52(XPacket& packet)
{
    STIntResult wait;
    if (!ReadRecord(packet, wait)) return;
    auto* matching = MatchingWindow(m_inGamePanel);
    if (!matching) return;
    matching->SetWaitValue(wait.value);
    matching->SetMode(ForceAutoMatchingDialog_cl::kConfirming);
    matching->SetRemainTime(kConfirmWaitSeconds);
    matching->SetCancelEnabled(false);
}

// The maze the force was matched for is cleared.
void PlayScene::receive_eSUB_CMD_FORCE_SUB54(XPacket&)
{
    CForceMgr& force = CForceMgr::GetInstance();
    if (!force.IsMatchedMaze()) return;
    force.SetMatchedMazeCleared(true);
    force.SetMatchedMaze(false);
}
