// The play scene's handlers of the weekly mission command (main 50): a week group's days and missions, one
// mission's progress, and the replies to a mission's and to the week's reward request.
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"

void PlayScene::receive_eSUB_CMD_WEEKLY_MISSION_LIST(XPacket& packet)
{
    CWeeklyMissionManager::WeekGroupState week;
    if (ReadRecord(packet, week)) CWeeklyMissionManager::GetInstance().ReceiveWeeklyMissionList(week);
}

void PlayScene::receive_eSUB_CMD_WEEKLY_MISSION_UPDATE(XPacket& packet)
{
    STWeeklyMissionEntry update;
    if (ReadRecord(packet, update)) CWeeklyMissionManager::GetInstance().UpdateWeeklyMission(update);
}

void PlayScene::receive_eSUB_CMD_WEEKLY_MISSION_REWARD(XPacket& packet)
{
    STWeeklyMissionReward reply;
    if (!ReadRecord(packet, reply)) return;
    CWeeklyMissionManager::GetInstance().ReceiveMissionReward(reply.groupId, reply.dayId, reply.missionId, reply.result);
}

void PlayScene::receive_eSUB_CMD_WEEKLY_MISSION_REWARD_WEEK(XPacket& packet)
{
    STWeeklyWeekReward reply;
    if (ReadRecord(packet, reply)) CWeeklyMissionManager::GetInstance().ReceiveWeekReward(reply.result);
}
