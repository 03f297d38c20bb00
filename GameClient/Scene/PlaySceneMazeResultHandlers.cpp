// The play scene's handlers of a maze's result (main 17): the reward record, which goes to the result dialog and
// is one of the three conditions of the maze-completion sequence (the boss sector's clearing and the exit
// portal's generation are the others), and the members' result lists of the party and the force.
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <array>
#include <string>

namespace
{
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

MazeResultDialog_cl::MemberResult MemberResultOf(const STMazeMemberRewardEntry& entry)
{
    MazeResultDialog_cl::MemberResult result;
    result.flag = entry.memberFlagB;
    result.value = entry.value;
    result.score = entry.value2;
    result.name = entry.memberName;
    return result;
}
} // namespace

// The maze's reward: the reward has come whatever the dialog can show of it; the dialog gets it with the clear
// time and the difficulty's name when the maze's row names its difficulty.
void PlayScene::EndMazeProcess2(XPacket& packet)
{
    STMazeRewardInfo reward;
    if (!ReadRecord(packet, reward) || packet.HasError()) return;
    CDebugLog::GetInstance()->ShowLog(2, "EndMazeProcess2: receive mazeReward ");
    const int32_t clearTime = reward.clearTime;
    const int32_t hours = clearTime / 3600;
    const int32_t minutes = clearTime % 3600 / 60;
    const int32_t seconds = clearTime % 60;
    const tb_Maze_Info* maze = MazeRowOfCurrentWorld();
    const std::u16string difficulty = maze ? DifficultyName(*maze) : std::u16string();
    MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>();
    if (!difficulty.empty() && result)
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

// The party members' results, ranked by score.
void PlayScene::receive_eSUB_CMD_MAZE_PARTY_RESULT(XPacket& packet)
{
    STMazeMemberRewardInfo list;
    if (!ReadRecord(packet, list) || packet.HasError()) return;
    MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>();
    if (!result) return;
    result->ClearPartyResults();
    for (const STMazeMemberRewardEntry& entry : list.members)
        result->SetPartyResult(MemberResultOf(entry));
    result->RankPartyResults();
}

// The force members' results, ranked by score.
void PlayScene::receive_eSUB_CMD_MAZE_FORCE_RESULT(XPacket& packet)
{
    STMazeMemberRewardInfo list;
    if (!ReadRecord(packet, list) || packet.HasError()) return;
    MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>();
    if (!result) return;
    result->ClearForceResults();
    for (const STMazeMemberRewardEntry& entry : list.members)
        result->SetForceResult(MemberResultOf(entry));
    result->RankForceResults();
}
