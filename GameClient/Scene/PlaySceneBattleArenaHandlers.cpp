// The play scene's handlers of the battle arena (main 51): the answer to a matching request, a participant leaving
// the matching, the match found, the arena's opening schedule, the running match's state, which the loading scene also passes on, the members' scores of a running match, and the match's
// result list.
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

// A refusal names its reason in the chat.
void PlayScene::receive_eSUB_CMD_MODE_MAZE_MATCHING_ENTER(XPacket& packet)
{
    ArenaMatchingEnterInfo reply;
    if (!ReadRecord(packet, reply) || packet.HasError()) return;
    if (reply.result == 0)
    {
        BattleArenaMatchState::GetInstance().ReceiveMatchingEnter();
        return;
    }
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::AddSystemChatMessage(*panel, reply.result);
}

// The record is the party's leave record: its second value is the member, its byte the reason.
void PlayScene::receive_eSUB_CMD_MODE_MAZE_MATCHING_EXIT(XPacket& packet)
{
    STLeaveInfo leave;
    if (!ReadRecord(packet, leave) || packet.HasError()) return;
    BattleArenaMatchState::GetInstance().ReceiveMatchingExit(leave.valueB, leave.flag);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_SUB5(XPacket& packet)
{
    ArenaMatchCompleteInfo match;
    if (!ReadRecord(packet, match) || packet.HasError()) return;
    BattleArenaMatchState::GetInstance().ReceiveMatchComplete(match);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_SUB6(XPacket& packet)
{
    ArenaScheduleInfo schedule;
    if (!ReadRecord(packet, schedule) || packet.HasError()) return;
    BattleArenaMatchState::GetInstance().ReceiveArenaInfo(schedule.times);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_SUB17(XPacket& packet)
{
    OperationInfo info;
    if (!ReadRecord(packet, info) || packet.HasError()) return;
    CBattleOperationManager::GetInstance().ReceiveOperationInfo(info);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_SUB18(XPacket& packet)
{
    const int32_t memberId = packet.ReadInt();
    const int32_t value = packet.ReadInt();
    const int32_t reviveCount = packet.ReadInt();
    if (packet.HasError()) return;
    CBattleOperationManager::GetInstance().ReceiveMemberScore(memberId, value, reviveCount);
}

void PlayScene::receive_eSUB_CMD_MODE_MAZE_SUB19(XPacket& packet)
{
    OperationKillList list;
    if (!ReadRecord(packet, list) || packet.HasError()) return;
    CBattleOperationManager::GetInstance().ReceiveOperationResult(std::move(list.results), list.resultKind);
}
