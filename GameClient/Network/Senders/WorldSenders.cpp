// Requests that move the player between worlds and drive mazes: world moves and loading, warps and event
// boxes, district transport and maze creation, the maze flow with its interactions and switches, the party's
// maze-entry answer, and the monster position reports.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/Records/ShopRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"

namespace
{
// The server reads at most this many characters of a client report.
constexpr size_t kClientReportChars = 127;

// The kNoLog flag in this row silences the field values as well as the sender's line; a refusal
// for length would still be logged.
constexpr RequestRow kClientReport = QM_UNLOGGED_REQUEST(1, 8, SendClientReport);
constexpr RequestRow kWorldMove = QM_UNLOGGED_REQUEST(4, 1, SendWorldMoveReq);
constexpr RequestRow kDistrictTransport =
    QM_REQUEST(4, 64, WORLD_DISTRICT_TRANSPORT_REQ, "eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ");
constexpr RequestRow kMazeCreate = QM_REQUEST(4, 65, MAZE_CREATE_REQ, "send_eSUB_CMD_MAZE_CREATE_REQ : %d, %d");
constexpr RequestRow kExitMaze = QM_REQUEST(17, 35, EXIT_MAZE_REQ, "eSUB_CMD_EXIT_MAZE_REQ");
constexpr RequestRow kEventSpawnBox = QM_REQUEST(17, 49, EVENT_SPAWN_BOX, "send_eSUB_CMD_EVENT_SPAWN_BOX %d", 1);
constexpr RequestRow kEventSceneDirecting =
    QM_REQUEST(17, 51, EVENT_SCENE_DIRECTING, "send_eSUB_CMD_EVENT_SCENE_DIRECTING %d", 1);
constexpr RequestRow kMazeEnterPartyAnswer = QM_REQUEST(17, 72, MAZE_ENTER_PARTY_RES);

// District transport and maze creation set the lock to 1; a party answer of 0 sets it back to 0.
void SetUserLock(int32_t on)
{
    CGeneral::GetInstance()->m_iUserLock = on;
}

// A world-move record that carries only its destination.
STWorldMoveRequest Destination(int32_t destination, int32_t value)
{
    STWorldMoveRequest request;
    // The cast leaves 16 bits, so the destination has to lie between -32768 and 32767.
    request.mazeId = static_cast<int16_t>(destination);
    request.createValue = value;
    return request;
}

// At most the report's limit, never ending inside a multibyte character.
std::string CutReport(const std::string& text)
{
    if (text.size() <= kClientReportChars) return text;
    size_t end = kClientReportChars;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut moves back to the
    // byte that starts one. With 43 characters of three bytes (129 bytes), byte 127 lies inside
    // the last character; the end moves to 126 and 42 whole characters remain.
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace

bool CQMSocket::SendClientReport(uint8_t kind, const std::string& text)
{
    const std::string report = CutReport(text);
    // The cut and the field width share one constant, so the two limits cannot drift apart.
    return Send(kClientReport, kind, Rec::Text<kClientReportChars>(report));
}

bool CQMSocket::SendWorldMoveReq(int32_t worldId, int32_t value, int32_t value2)
{
    // The last argument fills createValue and the middle one moveInt2: a call with (100, 5, 7)
    // gives mazeId 100, createValue 7 and moveInt2 5.
    STWorldMoveRequest request = Destination(worldId, value2);
    request.moveInt2 = value;
    const bool sent = Send(kWorldMove, request);
    RequestPlayer::StopPositionSync();
    return sent;
}

bool CQMSocket::send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(int32_t destination, int32_t value, int16_t transport,
                                                           int32_t objectId, int32_t extra)
{
    STDistrictTransportRequest request;
    // Assigning through the base reference fills the world-move part alone; the transport members
    // follow one by one below.
    static_cast<STWorldMoveRequest&>(request) = Destination(destination, value);
    request.transportInt = objectId;
    request.transportShort = transport;
    request.transportInt2 = extra;
    const bool sent = Send(kDistrictTransport, request);
    SetUserLock(1);
    // The reports stop after the request has gone through Send, and its result is kept for the
    // caller.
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

bool CQMSocket::send_eSUB_CMD_EXIT_MAZE_REQ(int32_t a, int32_t b, int32_t c, uint8_t d)
{
    // The record's first two members go out as 0, and d follows the record as a field of its own.
    const bool sent = Send(kExitMaze, STExitMazeRequest{0, 0, {a, b, c}}, d);
    RequestPlayer::StopPositionSync();
    // The matching state is reset at once, without waiting for the server's answer.
    BattleArenaMatchState::GetInstance().SetMatchingState(0);
    return sent;
}

bool CQMSocket::send_eSUB_CMD_EVENT_SPAWN_BOX(int32_t eventObjectId)
{
    return SendLogged(kEventSpawnBox, LogArgs(eventObjectId), eventObjectId);
}

bool CQMSocket::send_eSUB_CMD_EVENT_SCENE_DIRECTING(int32_t eventObjectId)
{
    // The log shows the event object alone, while the packet also carries the local player's id,
    // or -1 without a player.
    return SendLogged(kEventSceneDirecting, LogArgs(eventObjectId), eventObjectId,
                      RequestPlayer::LocalId());
}

bool CQMSocket::send_eSUB_CMD_MAZE_ENTER_PARTY_RES(int32_t value, uint8_t answer)
{
    // Answer 0 releases the user lock before the packet is sent; any other answer leaves the lock
    // as it is.
    if (answer == 0) SetUserLock(0);
    return Send(kMazeEnterPartyAnswer, value, answer);
}

#include "GameClient/Network/Senders/WorldSenders.inc"
