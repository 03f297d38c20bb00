// The play scene's handlers of a maze's result (main 17): the reward record, which goes to the result dialog and
// is one of the three conditions of the maze-completion sequence (the boss sector's clearing and the exit
// portal's generation are the others), the members' result lists of the party and the force, and the player's
// clear records, whose first clears queue the notices of the mazes they open.
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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


// The ids of the open group's mazes that have a row, in the group's order.
std::vector<int32_t> OpenGroupMazes(const tb_Maze_Open_Group& group, bool withRowOnly)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<int32_t> ids;
    for (size_t i = 0; i < tb_Maze_Open_Group::kMazeCount; ++i)
    {
        const uint16_t id = group.MazeId(i);
        if (id == 0 || (withRowOnly && !(tables && tables->GetMazeInfo(id)))) continue;
        ids.push_back(id);
    }
    return ids;
}

MazeResultDialog_cl::MemberResult MemberResultOf(const STMazeMemberRewardEntry& entry)
{
    MazeResultDialog_cl::MemberResult result;
    result.value = entry.memberFlagB;
    result.objectId = static_cast<uint32_t>(entry.value);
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
    const std::u16string difficulty = maze ? MazeDifficultyName(maze->difficulty) : std::u16string();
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

std::u16string PlayScene::MazeDifficultyName(uint8_t difficulty)
{
    return difficulty < kDifficultyTexts.size() ? GetUIString(kDifficultyTexts[difficulty]) : std::u16string();
}

std::u16string PlayScene::CombinedOpenNoticeText(uint16_t textId, const std::vector<int32_t>& mazeIds)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    std::u16string firstName;
    std::vector<uint8_t> difficulties;
    for (const int32_t id : mazeIds)
    {
        const tb_Maze_Info* maze = tables ? tables->GetMazeInfo(static_cast<uint16_t>(id)) : nullptr;
        if (!maze) continue;
        if (difficulties.empty()) firstName = GetUIString(maze->nameTextId);
        if (std::find(difficulties.begin(), difficulties.end(), maze->difficulty) == difficulties.end())
            difficulties.push_back(maze->difficulty);
    }
    std::u16string joined;
    for (const uint8_t difficulty : difficulties)
    {
        if (!joined.empty()) joined += u" / ";
        joined += u"[" + MazeDifficultyName(difficulty) + u"]";
    }
    return FormatUIString(textId, {firstName, joined});
}

const MazeClearInfo* PlayScene::FindMazeClearRecord(int32_t groupKey) const
{
    const auto found = m_mazeClearRecords.find(groupKey);
    return found == m_mazeClearRecords.end() ? nullptr : &found->second;
}

// A first clear of a maze of kind 0 queues the notices of what it opens: the next maze first, then the open
// group's mazes, one by one or in one notice. The records as they stood before this message decide.
void PlayScene::QueueFirstClearNotices()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const tb_Maze_Info* maze = MazeRowOfCurrentWorld();
    if (world.m_zoneKind != GameWorldManager::kMaze || !maze || maze->kind != 0) return;
    const MazeClearInfo* record = FindMazeClearRecord(maze->ClearGroup());
    if (record && record->HasMaze(maze->id)) return;
    if (maze->NextMazeId() != 0) AddMazeClearInfo({0, {maze->NextMazeId()}, u"", false});
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Maze_Open_Group* group = maze->openGroupId != 0 ? tables->GetMazeOpenGroup(maze->openGroupId) : nullptr;
    if (!group) return;
    if (maze->AnnouncesOpenGroupTogether())
    {
        const std::vector<int32_t> ids = OpenGroupMazes(*group, true);
        AddMazeClearInfo({1, ids, CombinedOpenNoticeText(group->NoticeTextId(), ids), false});
        return;
    }
    for (const int32_t id : OpenGroupMazes(*group, false))
        AddMazeClearInfo({0, {id}, u"", false});
}

// The player's clear records: a reset empties them first; otherwise a first clear queues its notices before the
// records take the message's lists.
void PlayScene::receive_eSUB_CMD_MAZE_CLEAR_INFO(XPacket& packet)
{
    ::STMazeClearInfo clears;
    if (!ReadRecord(packet, clears) || packet.HasError()) return;
    if (clears.flag != 0)
        m_mazeClearRecords.clear();
    else
        QueueFirstClearNotices();
    for (const STMazeClearGroup& group : clears.groups)
    {
        const auto found = m_mazeClearRecords.find(group.groupId);
        if (found != m_mazeClearRecords.end())
            found->second.SetMazeIds(group.values);
        else
            m_mazeClearRecords.emplace(group.groupId, MazeClearInfo(group.groupId, group.values));
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MAZE_CLEAR_INFO");
}
