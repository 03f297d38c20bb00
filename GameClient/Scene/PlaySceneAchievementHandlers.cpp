// The play scene's handlers of the achievement messages of the character command (main 3): the whole list the
// server keeps, progress updates and the answer to a claimed reward.
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

void PlayScene::receive_eSUB_CMD_ACHIEVE_SELECT(XPacket& packet)
{
    STAchieveSelectInfo select;
    if (!ReadRecord(packet, select)) return;
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ACHIEVE_SELECT : ");
    AchievementProgressManager::GetInstance().ReceiveAchieveSelect(select.flags, select.values);
}

void PlayScene::receive_eSUB_CMD_ACHIEVE_UPDATE(XPacket& packet)
{
    STAchieveUpdateInfo update;
    if (!ReadRecord(packet, update)) return;
    AchievementProgressManager::GetInstance().ReceiveAchieveUpdate(update.entries);
}

void PlayScene::receive_eSUB_CMD_ACHIEVE_REWARD(XPacket& packet)
{
    const int32_t achievementId = packet.ReadInt();
    if (packet.HasError()) return;
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ACHIEVE_REWARD : ");
    AchievementProgressManager::GetInstance().ReceiveAchieveReward(achievementId);
}
