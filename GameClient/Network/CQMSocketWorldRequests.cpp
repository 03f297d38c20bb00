// Requests of world loading, portals and event boxes. Senders never check the connection; each logs its name.
#include "GameClient/Network/CQMSocket.h"

#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <initializer_list>

namespace
{
constexpr uint8_t kMainWorld = 4;
constexpr uint8_t kMainMaze = 17;
constexpr uint8_t kMainModeMaze = 51;
constexpr int32_t kLevelRequest = 2;
constexpr int32_t kLevelEventBox = 1;

void SendInts(CQMSocket& socket, uint8_t main, uint8_t sub, std::initializer_list<int32_t> values)
{
    XPacket packet(main, sub);
    for (const int32_t value : values)
        packet.WriteInt(value);
    socket.Send(packet);
}
} // namespace

void CQMSocket::SendWorldLoadingComplete()
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "SendWorldLoadingComplete");
    SendInts(*this, kMainWorld, 6, {});
}

void CQMSocket::SendWorldMoveReq(int32_t worldId, int32_t value, int32_t value2)
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "SendWorldMoveReq");
    STWorldMoveRequest request;
    request.mazeId = static_cast<int16_t>(worldId);
    request.moveInt2 = value;
    request.createValue = value2;
    XPacket packet(kMainWorld, 1);
    packet << request;
    Send(packet);
    SceneEnvironment::Call(GetSceneEnvironment().setLocalPlayerPositionSync, false);
}

void CQMSocket::send_eSUB_CMD_MAZE_CREATE_REQ(int32_t mazeId, int32_t value)
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "send_eSUB_CMD_MAZE_CREATE_REQ : %d, %d", mazeId, value);
    STWorldMoveRequest request;
    request.mazeId = static_cast<int16_t>(mazeId);
    request.createValue = value;
    XPacket packet(kMainWorld, 65);
    packet << request;
    Send(packet);
    CGeneral::GetInstance()->m_iUserLock = 1;
    SceneEnvironment::Call(GetSceneEnvironment().setLocalPlayerPositionSync, false);
}

void CQMSocket::SendWorldWarpReq(int32_t worldId, int32_t jumpEventObject, int32_t boxId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "SendWorldWarpReq");
    SendInts(*this, kMainWorld, 7, {worldId, jumpEventObject, boxId});
}

void CQMSocket::SendWorldBoxEnterReq(int32_t worldId, int32_t boxId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "SendWorldBoxEnterReq");
    SendInts(*this, kMainWorld, 11, {worldId, boxId});
}

void CQMSocket::SendWorldWarpMazeReq()
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "SendWorldWarpMazeReq");
    SendInts(*this, kMainWorld, 13, {});
}

void CQMSocket::send_eSUB_CMD_COMPLETE_MAZE_REQ()
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "send_eSUB_CMD_COMPLETE_MAZE_REQ");
    SendInts(*this, kMainMaze, 34, {});
}

void CQMSocket::send_eSUB_CMD_EVENT_SPAWN_BOX(int32_t eventObjectId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "send_eSUB_CMD_EVENT_SPAWN_BOX %d", eventObjectId);
    SendInts(*this, kMainMaze, 49, {eventObjectId});
}

void CQMSocket::send_eSUB_CMD_EVENT_SCENE_DIRECTING(int32_t eventObjectId, int32_t localPlayerId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "send_eSUB_CMD_EVENT_SCENE_DIRECTING %d", eventObjectId);
    SendInts(*this, kMainMaze, 51, {eventObjectId, localPlayerId});
}

void CQMSocket::send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ(int32_t eventObjectId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ");
    SendInts(*this, kMainMaze, 53, {eventObjectId});
}

void CQMSocket::send_eSUB_CMD_QUEST_MOVE_CHECK_REQ(int32_t eventObjectId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "send_eSUB_CMD_QUEST_MOVE_CHECK_REQ");
    SendInts(*this, kMainMaze, 101, {eventObjectId});
}

void CQMSocket::send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ(int32_t eventObjectId)
{
    CDebugLog::GetInstance()->ShowLog(kLevelEventBox, "send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ");
    SendInts(*this, kMainMaze, 126, {eventObjectId});
}

void CQMSocket::send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT()
{
    CDebugLog::GetInstance()->ShowLog(kLevelRequest, "send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT");
    SendInts(*this, kMainModeMaze, 3, {});
}
