// The play scene's handlers of the attendance event messages (main 42, subs 1 to 5): the month's attended days,
// the attendance notice and the play-time reward steps, which the quick menu's attendance button counts.
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The chat line that tells a play-time reward was given.
constexpr uint16_t kPlayTimeRewardText = 8313;
constexpr int32_t kPlayTimeRewardChannel = 7;
constexpr int32_t kPlayTimeRewardColour = 4;
// The kind of maze in which the attendance notice is shown at once.
constexpr uint8_t kNoticeMazeKind = 5;
// The pop-up that tells no reached day's reward is left to claim.
constexpr uint16_t kNoRewardLeftPopup = 700;

// The open attendance dialog draws its play-time slots again.
void RefreshOpenPlayTimeRewards()
{
    if (AttendanceCheckDialog_cl* dialog = FindDialog<AttendanceCheckDialog_cl>(); dialog && dialog->IsOpen())
        dialog->RefreshPlayTimeRewards();
}

// Each reward reply claims the next reached day, so the chain goes one reply at a time; its end is told.
void ContinueDayRewardChain(AttendanceCheckDialog_cl& dialog)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    switch (dialog.ClaimNextDayReward())
    {
    case AttendanceCheckDialog_cl::kClaimNoRoom:
        box->OpenPopup(AttendanceCheckDialog_cl::kNoRoomPopup, AttendanceCheckDialog_cl::kNoRoomPopup, nullptr);
        break;
    case AttendanceCheckDialog_cl::kClaimNothing:
    case AttendanceCheckDialog_cl::kClaimNoneLeft: box->OpenPopup(kNoRewardLeftPopup, kNoRewardLeftPopup, nullptr); break;
    default: break;
    }
}
} // namespace

void PlayScene::QueueAttendanceNotice()
{
    if (!HasFlag(kPopupWeeklyMission)) SetFlags(kPopupWeeklyMissionDone);
    if (!HasFlag(kPopupNotice)) SetFlags(kPopupNoticeDone);
    SetFlags(kPopupAttendance);
    CAttendanceCheckManager::GetInstance().SetNoticeFlag();
}

void PlayScene::receive_eSUB_CMD_EVENT_ATTENDANCE_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_ATTENDANCE_LOAD");
    STAttendanceInfo record;
    STByteIntResult playTime;
    if (!ReadRecord(packet, record) || !ReadRecord(packet, playTime)) return;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    if (record.currentDay != 0)
    {
        attendance.ReceiveAttendance(record);
        attendance.StartPlayTime(playTime.value, static_cast<uint32_t>(playTime.amount));
        attendance.SetShowPending(true);
    }
    attendance.RefreshQuickMenu();
}

void PlayScene::receive_eSUB_CMD_EVENT_ATTENDANCE_REWARD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_ATTENDANCE_REWARD");
    STAttendanceInfo record;
    if (!ReadRecord(packet, record)) return;
    CAttendanceCheckManager::GetInstance().SetAttendanceDays(record);
    AttendanceCheckDialog_cl* dialog = FindDialog<AttendanceCheckDialog_cl>();
    if (!dialog) return;
    if (dialog->IsOpen())
    {
        dialog->RefreshDays();
        dialog->RefreshSelectedDay();
    }
    ContinueDayRewardChain(*dialog);
}

// Inside a maze, other than one of the notice kind, the notice waits for the scene's next activation.
void PlayScene::receive_eSUB_CMD_EVENT_ATTENDANCE_NOTICE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_ATTENDANCE_NOTICE");
    STAttendanceInfo record;
    if (!ReadRecord(packet, record)) return;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    if (!attendance.IsAttendanceEnabled())
    {
        attendance.ReceiveAttendance(record);
        return;
    }
    attendance.SetAttendanceDays(record);
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (!world.IsInMaze() || world.GetMazeKind() == kNoticeMazeKind)
        QueueAttendanceNotice();
    else
        attendance.SetShowPending(true);
}

void PlayScene::receive_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME");
    CAttendanceCheckManager::GetInstance().ResetPlayTime();
    RefreshOpenPlayTimeRewards();
}

void PlayScene::receive_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD");
    STByteIntResult playTime;
    if (!ReadRecord(packet, playTime)) return;
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    attendance.ReceivePlayTimeReward(playTime.value, static_cast<uint32_t>(playTime.amount));
    RefreshOpenPlayTimeRewards();
    attendance.RefreshQuickMenu();
    const std::u16string told = GetUIString(kPlayTimeRewardText);
    if (!told.empty()) AddChatLine(told, kPlayTimeRewardChannel, kPlayTimeRewardColour);
}
