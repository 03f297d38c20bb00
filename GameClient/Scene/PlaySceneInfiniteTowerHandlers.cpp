// The play scene's handlers of the infinite tower (main 40): the tower's progress, which sets the state of every
// chapter of the tower ranking, and a stage's reward, which the tower panel shows as its clear result. Back in a
// district from the tower, the scene names the chapter played in a pop-up.
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

void PlayScene::receive_eSUB_CMD_INFINITE_TOWER_LOAD_INFO(XPacket& packet)
{
    STInfiniteTowerInfo info;
    if (!ReadRecord(packet, info) || packet.HasError()) return;
    m_towerClearedChapter = info.value1;
    m_towerValue2 = info.value2;
    m_towerValue3 = info.value3;
    m_towerEnterCount = info.value4;
    CRankingManager::GetInstance().ReceiveInfiniteTowerInfo(info.value1);
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_INFINITE_TOWER_LOAD_INFO");
}

void PlayScene::receive_eSUB_CMD_INFINITE_TOWER_REWARD(XPacket& packet)
{
    STInfiniteTowerRewardInfo reward;
    if (!ReadRecord(packet, reward) || packet.HasError()) return;
    if (InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>())
    {
        tower->SetStageReward(reward, FormatClearTime(reward.value4));
        tower->ShowStageResult(true);
    }
    CDebugLog::GetInstance()->ShowLog(2, "eSUB_CMD_INFINITE_TOWER_REWARD");
}

// The tower maze has loaded: its panel takes over from the entrance, which closes without stepping the player back.
void PlayScene::OpenInfiniteTowerPanel()
{
    if (InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>()) tower->SetOpenUI(true, true);
    if (InfiniteTowerEnterUI_cl* entrance = FindDialog<InfiniteTowerEnterUI_cl>()) entrance->SetOpenUI(false, false);
}

void PlayScene::ShowInfiniteTowerResultPopup()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kDistrict) return;
    const tb_Maze_Info* lastMaze = GameWorldManager::GetInstance().GetLastMazeRow();
    if (!lastMaze || lastMaze->kind != kInfiniteTowerMazeKind) return;
    InfiniteTowerDialog_cl* tower = FindDialog<InfiniteTowerDialog_cl>();
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!tower || !box) return;
    std::u16string chapter;
    if (const uint16_t popup = tower->TakeChapterPopup(chapter); popup != 0)
        box->OpenPopup(popup, popup, {}, chapter.c_str());
}
