// The play scene's handlers of the maze messages (main 17) whose bodies are written: the unity contest's points
// and the end of a maze. The boss sector's clearing and the reward record are two of the three conditions of the
// maze-completion sequence (the exit portal's generation is the third); the scene's update runs the sequence once
// all three have arrived.
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VSectorBox.h"

#include <array>
#include <string>

namespace
{
constexpr uint16_t kSectorFailedInParty = 55038;
constexpr uint16_t kSectorFailedAlone = 55039;
constexpr uint16_t kGainedText = 391;
constexpr int32_t kGainedChatKind = 8;
constexpr int32_t kGainedChatStyle = 10;
constexpr size_t kGainedValueIndex = 2;
constexpr std::array<uint16_t, 3> kDifficultyTexts = {735, 736, 737};

const tb_Maze_Info* MazeRowOfCurrentWorld()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetMazeInfo(static_cast<uint16_t>(WorldResourceHandler::GetInstance().m_currentWorldId))
                  : nullptr;
}

// Empty for a difficulty without a name.
std::u16string DifficultyName(const tb_Maze_Info& maze)
{
    const uint8_t difficulty = maze.difficulty;
    return difficulty < kDifficultyTexts.size() ? GetUIString(kDifficultyTexts[difficulty]) : std::u16string();
}
} // namespace

// The unity contest's points: the world manager keeps them and the panel shows them.
void PlayScene::receive_eSUB_CMD_MAZE_UNITY_POINT(XPacket& packet)
{
    STUnityPointInfo points;
    if (!ReadRecord(packet, points)) return;
    GameWorldManager::GetInstance().SetUnityPoints(points.first, points.second);
    if (m_inGamePanel) m_inGamePanel->SetUpdateUnityPoint(points.first, points.second);
}

// A sector of the maze is cleared; a failed clear only tells the player (and the party).
void PlayScene::EndMazeProcess1(XPacket& packet)
{
    STSectorClearInfo clear;
    if (!ReadRecord(packet, clear)) return;
    const int32_t sectorId = clear.sectorId;
    if (clear.success == 0)
    {
        if (m_inGamePanel)
            m_inGamePanel->NoticeMessage(CParty::GetInstance().IsParty() ? kSectorFailedInParty : kSectorFailedAlone);
        return;
    }
    const auto* sector = dynamic_cast<const VSectorBox*>(VGamePlugInSceneManager::GetInstance().FindEventBox(sectorId));
    if (!sector) return;
    GameScriptManager::GetInstance().ExecuteSceneFunction("OnSectorClearFromServer", {sectorId});
    if (sector->GetSectorType() != VSectorBox::kBossSector || !MazeRowOfCurrentWorld()) return;
    m_mazeEndState = kMazeEndCounting;
    m_mazeEndTimer = 0.0f;
    CDebugLog::GetInstance()->ShowLog(2, "EndMazeProcess1: BossSector Clear.");
    SetSceneFlag(kMazeEndBossSectorCleared);
}

// The maze's reward: the result dialog gets it with the clear time and the difficulty's name.
void PlayScene::receive_eSUB_CMD_MAZE_SUB117(XPacket& packet)
{
    STMazeRewardInfo reward;
    if (!ReadRecord(packet, reward)) return;
    CDebugLog::GetInstance()->ShowLog(2, "EndMazeProcess2: receive mazeReward ");
    const int32_t clearTime = reward.clearTime;
    const int32_t hours = clearTime / 3600;
    const int32_t minutes = clearTime % 3600 / 60;
    const int32_t seconds = clearTime % 60;
    const tb_Maze_Info* maze = MazeRowOfCurrentWorld();
    const std::u16string difficulty = maze ? DifficultyName(*maze) : std::u16string();
    if (difficulty.empty()) return;
    if (MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>())
    {
        result->SetMazeIds(maze->portalId, maze->id);
        result->SetResultData(&reward, hours, minutes, seconds, difficulty);
    }
    SetSceneFlag(kMazeEndRewardReceived);
    const int32_t gained = reward.rewardValues[kGainedValueIndex];
    if (gained <= 0) return;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->ReceiveSystemMessage(kGainedChatKind, kGainedChatStyle, FormatUIStringNumber(kGainedText, gained));
}
