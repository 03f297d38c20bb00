// The play scene's handlers of the ranking lists: a raid's time-attack list, the District 6 lists and a tower
// chapter's best (main 44), and a battle operation's ranking pages and the answer to taking its reward (main 51).
// Each hands its record whole to the ranking manager, which decides what it takes.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"

void PlayScene::receive_eSUB_CMD_RANKING_TIME_ATTACK_LIST(XPacket& packet)
{
    STRankTimeAttackList list;
    if (ReadRecord(packet, list)) CRankingManager::GetInstance().ReceiveCasualRaidRankingList(list);
}

void PlayScene::receive_eSUB_CMD_RANKING_PVP_LIST(XPacket& packet)
{
    STRankPvpList list;
    if (ReadRecord(packet, list)) CRankingManager::GetInstance().ReceivePvPRanking(&list);
}

void PlayScene::receive_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(XPacket& packet)
{
    STRankTowerList list;
    if (ReadRecord(packet, list)) CRankingManager::GetInstance().ReceiveInfiniteTowerRanking(&list);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_RANKING_LIST(XPacket& packet)
{
    STModeMazeRankingInfo page;
    if (ReadRecord(packet, page)) CRankingManager::GetInstance().ReceiveOperationRankingList(page);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_RANKING_REWARD(XPacket& packet)
{
    STFourIntInfo reply;
    if (ReadRecord(packet, reply)) CRankingManager::GetInstance().ReceiveRankingReward(reply);
}
