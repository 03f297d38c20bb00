// The play scene's handlers of the daily mission command (main 36): the day's mission list, an accepted
// mission, progress updates and the tracker switch.
#include <algorithm>

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The tracker shows at most this many daily missions; switching on one more drops the first.
constexpr int32_t kMostTrackedMissions = 4;
} // namespace

// A new day drops the old missions and the tracker's entries before the list is applied.
void PlayScene::receive_eSUB_CMD_DAILY_MISSION_LIST(XPacket& packet)
{
    STByteInfo newDay;
    STDailyMissionList list;
    if (!ReadRecord(packet, newDay) || !ReadRecord(packet, list)) return;
    CDailyMissionMgr& missions = CDailyMissionMgr::GetInstance();
    if (newDay.value != 0)
    {
        missions.RefreshMissionUI();
        if (const InGamePanel_cl* panel = GetInGamePanel())
            InGameNotices::SetQuestMainAlram(*panel, GetUIString(CDailyMissionMgr::kNewDayText));
    }
    missions.ReceiveMissionList(list.groups);
    if (const QuestDialog_cl* journal = FindDialog<QuestDialog_cl>()) journal->RefreshMissionCategory();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DAILY_MISSION_LIST");
}

void PlayScene::receive_eSUB_CMD_DAILY_MISSION_ACCEPT(XPacket& packet)
{
    STIntByteRequest record;
    if (!ReadRecord(packet, record)) return;
    CDailyMissionMgr::GetInstance().ReceiveMissionAccept(record.value, record.flag != 0);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DAILY_MISSION_ACCEPT");
}

void PlayScene::receive_eSUB_CMD_DAILY_MISSION_UPDATE(XPacket& packet)
{
    STDailyMissionUpdate record;
    if (!ReadRecord(packet, record)) return;
    for (const STDailyMissionInfo& mission : record.missions)
        CDailyMissionMgr::GetInstance().ReceiveMissionUpdate(mission);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DAILY_MISSION_UPDATE");
}

// Switching a mission on while the tracker is full first asks the server to drop the first tracked one.
void PlayScene::receive_eSUB_CMD_DAILY_MISSION_HELPER(XPacket& packet)
{
    STIntByteRequest record;
    if (!ReadRecord(packet, record)) return;
    CDailyMissionMgr& missions = CDailyMissionMgr::GetInstance();
    const auto& list = missions.GetMissions();
    const auto tracked = std::count_if(list.begin(), list.end(), [](const DailyMissionInfo& m) { return m.tracked; });
    const auto first = std::find_if(list.begin(), list.end(), [](const DailyMissionInfo& m) { return m.tracked; });
    if (record.flag != 0 && tracked >= kMostTrackedMissions)
        CPacketParser::ClientSocket().send_eSUB_CMD_DAILY_MISSION_HELPER(first->GetId(), 0);
    missions.ReceiveMissionHelper(record.value, record.flag != 0);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DAILY_MISSION_HELPER");
}
