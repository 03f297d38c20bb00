// Requests that move the player between worlds and drive mazes: world moves and loading, warps and event
// boxes, district transport and maze creation, the maze flow with its interactions and switches, the party's
// maze-entry answer, and the monster position reports.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"
#include "GameClient/System/CGeneral.h"

namespace
{
// The server reads at most this many characters of a client report.
constexpr size_t kClientReportChars = 127;

constexpr RequestRow kClientReport = QM_UNLOGGED_REQUEST(1, 8, SendClientReport);
constexpr RequestRow kWorldMove = QM_UNLOGGED_REQUEST(4, 1, SendWorldMoveReq);
constexpr RequestRow kWorldLoadingComplete = QM_UNLOGGED_REQUEST(4, 6, SendWorldLoadingComplete);
constexpr RequestRow kWorldWarp = QM_UNLOGGED_REQUEST(4, 7, SendWorldWarpReq);
constexpr RequestRow kWorldBoxEnter = QM_UNLOGGED_REQUEST(4, 11, SendWorldBoxEnterReq);
constexpr RequestRow kWorldWarpMaze = QM_UNLOGGED_REQUEST(4, 13, SendWorldWarpMazeReq);
constexpr RequestRow kWorldSub25 = QM_UNLOGGED_REQUEST(4, 25, send_eSUB_CMD_WORLD_SUB25);
constexpr RequestRow kWorldSub51 = QM_UNLOGGED_REQUEST(4, 51, send_eSUB_CMD_WORLD_SUB51);
constexpr RequestRow kSkipTutorial = QM_UNLOGGED_REQUEST(4, 97, SendSkipTutorial);
constexpr RequestRow kDistrictTransport =
    QM_REQUEST(4, 64, WORLD_DISTRICT_TRANSPORT_REQ, "eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ");
constexpr RequestRow kMazeCreate = QM_REQUEST(4, 65, MAZE_CREATE_REQ, "send_eSUB_CMD_MAZE_CREATE_REQ : %d, %d");
constexpr RequestRow kCompleteMaze = QM_REQUEST(17, 34, COMPLETE_MAZE_REQ);
constexpr RequestRow kExitMaze = QM_REQUEST(17, 35, EXIT_MAZE_REQ, "eSUB_CMD_EXIT_MAZE_REQ");
constexpr RequestRow kCompleteMazeStartGame = QM_REQUEST(17, 37, COMPLETE_MAZE_START_GAME);
constexpr RequestRow kEventSpawnBox = QM_REQUEST(17, 49, EVENT_SPAWN_BOX, "send_eSUB_CMD_EVENT_SPAWN_BOX %d", 1);
constexpr RequestRow kEventSceneDirecting =
    QM_REQUEST(17, 51, EVENT_SCENE_DIRECTING, "send_eSUB_CMD_EVENT_SCENE_DIRECTING %d", 1);
constexpr RequestRow kCheckEventSpawnBox = QM_REQUEST(17, 53, CHECK_EVENT_SPAWN_BOX_REQ);
constexpr RequestRow kMazeEnterPartyAnswer = QM_REQUEST(17, 72, MAZE_ENTER_PARTY_RES);
constexpr RequestRow kCheckEventSpawnBoxAnswer =
    QM_REQUEST(17, 76, CHECK_EVENT_SPAWN_BOX_REQ_76, "send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ");
constexpr RequestRow kOperationEnd = QM_REQUEST(17, 98, OPERATION_END_REQ);
constexpr RequestRow kQuestMoveCheck = QM_REQUEST(17, 101, QUEST_MOVE_CHECK_REQ);
constexpr RequestRow kMonsterClientSpawn = QM_REQUEST(17, 113, MONSTER_CLIENT_SPAWN);
constexpr RequestRow kInteractionClick =
    QM_REQUEST(17, 119, MAZE_INTERACTION_CLICK_REQ, "eSUB_CMD_MAZE_INTERACTION_CLICK_REQ");
constexpr RequestRow kInteractionMotion =
    QM_REQUEST(17, 121, MAZE_INTERACTION_MOTION, "eSUB_CMD_MAZE_INTERACTION_MOTION");
constexpr RequestRow kSwitchNpcClick = QM_REQUEST(17, 124, MAZE_SWITCH_NPC_CLICK_REQ);
constexpr RequestRow kLuaFunction = QM_REQUEST(17, 126, MAZE_LUA_FUNCTION_REQ);
constexpr RequestRow kMonsterWrongPosition = QM_REQUEST(23, 85, MONSTER_WRONG_POSITION, nullptr, 2, Request::kNoLog);

void SetUserLock(int32_t on)
{
    CGeneral::GetInstance()->m_iUserLock = on;
}

// A world-move record that carries only its destination.
STWorldMoveRequest Destination(int32_t destination, int32_t value)
{
    STWorldMoveRequest request;
    request.mazeId = static_cast<int16_t>(destination);
    request.createValue = value;
    return request;
}

// At most the report's limit, never ending inside a multibyte character.
std::string CutReport(const std::string& text)
{
    if (text.size() <= kClientReportChars) return text;
    size_t end = kClientReportChars;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace

bool CQMSocket::SendClientReport(uint8_t kind, const std::string& text)
{
    const std::string report = CutReport(text);
    return Send(kClientReport, kind, Rec::Text<kClientReportChars>(report));
}

bool CQMSocket::send_eSUB_CMD_WORLD_SUB25()
{
    return Send(kWorldSub25);
}

bool CQMSocket::SendWorldMoveReq(int32_t worldId, int32_t value, int32_t value2)
{
    STWorldMoveRequest request = Destination(worldId, value2);
    request.moveInt2 = value;
    const bool sent = Send(kWorldMove, request);
    RequestPlayer::StopPositionSync();
    return sent;
}

bool CQMSocket::SendWorldLoadingComplete()
{
    return Send(kWorldLoadingComplete);
}

bool CQMSocket::SendWorldWarpReq(int32_t worldId, int32_t jumpEventObject, int32_t boxId)
{
    return Send(kWorldWarp, worldId, jumpEventObject, boxId);
}

bool CQMSocket::SendWorldBoxEnterReq(int32_t worldId, int32_t boxId)
{
    return Send(kWorldBoxEnter, worldId, boxId);
}

bool CQMSocket::SendWorldWarpMazeReq()
{
    return Send(kWorldWarpMaze);
}

bool CQMSocket::send_eSUB_CMD_WORLD_SUB51()
{
    return Send(kWorldSub51);
}

bool CQMSocket::SendSkipTutorial(int32_t value)
{
    return Send(kSkipTutorial, value);
}

bool CQMSocket::send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(int32_t destination, int32_t value, int16_t transport,
                                                           int32_t objectId, int32_t extra)
{
    STDistrictTransportRequest request;
    static_cast<STWorldMoveRequest&>(request) = Destination(destination, value);
    request.transportInt = objectId;
    request.transportShort = transport;
    request.transportInt2 = extra;
    const bool sent = Send(kDistrictTransport, request);
    SetUserLock(1);
    RequestPlayer::StopPositionSync();
    return sent;
}

bool CQMSocket::send_eSUB_CMD_MAZE_CREATE_REQ(int32_t mazeId, int32_t value)
{
    const bool sent = SendLogged(kMazeCreate, LogArgs(mazeId, value), Destination(mazeId, value));
    SetUserLock(1);
    RequestPlayer::StopPositionSync();
    return sent;
}

bool CQMSocket::send_eSUB_CMD_COMPLETE_MAZE_REQ()
{
    return Send(kCompleteMaze);
}

bool CQMSocket::send_eSUB_CMD_EXIT_MAZE_REQ(int32_t a, int32_t b, int32_t c, uint8_t d)
{
    const bool sent = Send(kExitMaze, STExitMazeRequest{0, 0, {a, b, c}}, d);
    RequestPlayer::StopPositionSync();
    BattleArenaMatchState::GetInstance().SetMatchingState(0);
    return sent;
}

bool CQMSocket::send_eSUB_CMD_COMPLETE_MAZE_START_GAME()
{
    return Send(kCompleteMazeStartGame);
}

bool CQMSocket::send_eSUB_CMD_EVENT_SPAWN_BOX(int32_t eventObjectId)
{
    return SendLogged(kEventSpawnBox, LogArgs(eventObjectId), eventObjectId);
}

bool CQMSocket::send_eSUB_CMD_EVENT_SCENE_DIRECTING(int32_t eventObjectId)
{
    return SendLogged(kEventSceneDirecting, LogArgs(eventObjectId), eventObjectId,
                      RequestPlayer::LocalId());
}

bool CQMSocket::send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ(int32_t eventObjectId)
{
    return Send(kCheckEventSpawnBox, eventObjectId);
}

bool CQMSocket::send_eSUB_CMD_MAZE_ENTER_PARTY_RES(int32_t value, uint8_t answer)
{
    if (answer == 0) SetUserLock(0);
    return Send(kMazeEnterPartyAnswer, value, answer);
}

bool CQMSocket::send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ_76(int32_t value, uint8_t answer)
{
    return Send(kCheckEventSpawnBoxAnswer, value, answer);
}

bool CQMSocket::send_eSUB_CMD_OPERATION_END_REQ(int32_t talk)
{
    return Send(kOperationEnd, talk);
}

bool CQMSocket::send_eSUB_CMD_QUEST_MOVE_CHECK_REQ(int32_t eventObjectId)
{
    return Send(kQuestMoveCheck, eventObjectId);
}

bool CQMSocket::send_eSUB_CMD_MONSTER_CLIENT_SPAWN(float x, float y, float z, float value, int32_t intValue)
{
    return Send(kMonsterClientSpawn, x, y, z, value, intValue, RequestPlayer::LocalId());
}

bool CQMSocket::send_eSUB_CMD_MAZE_INTERACTION_CLICK_REQ(int32_t interactionId)
{
    return Send(kInteractionClick, interactionId);
}

bool CQMSocket::send_eSUB_CMD_MAZE_INTERACTION_MOTION(uint8_t fromPlayer, int32_t interactionId)
{
    return Send(kInteractionMotion, fromPlayer, interactionId);
}

bool CQMSocket::send_eSUB_CMD_MAZE_SWITCH_NPC_CLICK_REQ(int32_t npcId)
{
    return Send(kSwitchNpcClick, npcId);
}

bool CQMSocket::send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ(int32_t eventObjectId)
{
    return Send(kLuaFunction, eventObjectId);
}

bool CQMSocket::send_eSUB_CMD_MONSTER_WRONG_POSITION(const STWrongPositionInfo& position)
{
    return Send(kMonsterWrongPosition, position);
}
