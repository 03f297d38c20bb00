// The play scene's handlers of the infinite tower (main 40): the tower's progress, which sets the state of every
// chapter of the tower ranking.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

void PlayScene::receive_eSUB_CMD_INFINITE_TOWER_LOAD_INFO(XPacket& packet)
{
    STInfiniteTowerInfo info;
    if (!ReadRecord(packet, info) || packet.HasError()) return;
    m_towerClearedChapter = info.value1;
    m_towerValue2 = info.value2;
    m_towerValue3 = info.value3;
    m_towerValue4 = info.value4;
    CRankingManager::GetInstance().ReceiveInfiniteTowerInfo(info.value1);
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_INFINITE_TOWER_LOAD_INFO");
}
