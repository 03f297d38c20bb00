// Movement of the local player and of the movers the client drives, jumps and poses, transports and loop
// motions, the ground state, and the mover-sync requests of held and defensive-weapon objects. None of them
// logs: most go out many times a second.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"
#include "GameClient/Scene/PlayScene.h"

namespace
{
// A mover the client drives itself is queued with this mark and no delay.
constexpr uint8_t kLocalMoveMark = 2;

constexpr RequestRow kMove = QM_UNLOGGED_REQUEST(5, 1, SendMove);
constexpr RequestRow kMovePosition = QM_UNLOGGED_REQUEST(5, 3, SendMovePosition);
constexpr RequestRow kJump = QM_UNLOGGED_REQUEST(5, 5, SendJump);
constexpr RequestRow kMovePositionSync = QM_UNLOGGED_REQUEST(5, 34, SendMovePositionSync);
constexpr RequestRow kGroundState = QM_UNLOGGED_REQUEST(5, 64, SendGroundState);

// A pose value goes out as its low byte.
int32_t LowByte(int32_t value)
{
    return static_cast<uint8_t>(value);
}

STMovePositionInfo PositionOf(const CMoverEx& mover, int64_t worldKey)
{
    return {mover.GetID(), worldKey, ToWire(mover.GetPosition()), mover.GetDestYaw(), mover.GetPitch()};
}

bool FadeHoldsLocalPlayer(const CMoverEx& player)
{
    return RequestPlayer::IsLocal(player) && PlayScene::IsScreenFadeRunning();
}
} // namespace

bool CQMSocket::SendMove(const CMoverEx& mover, float targetX, float targetY, uint8_t moveState, uint8_t moveFlag,
                         uint8_t snap)
{
    const hkvVec3& at = mover.GetPosition();
    return SendMoveFrom(mover, at.x, at.y, at.z, targetX, targetY, moveState, moveFlag, snap);
}

bool CQMSocket::SendMoveFrom(const CMoverEx& mover, float x, float y, float z, float targetX, float targetY,
                             uint8_t moveState, uint8_t moveFlag, uint8_t snap)
{
    if (!RequestPlayer::MayReportMovement(mover)) return false;
    return Send(kMove, STMoveInfo{mover.GetID(),
                                  m_worldKey,
                                  {x, y, z},
                                  mover.GetDestYaw(),
                                  {targetX, targetY},
                                  moveState,
                                  mover.GetPitch(),
                                  mover.GetMoveSpeed(),
                                  moveFlag,
                                  snap});
}

bool CQMSocket::SendMovePosition(const CMoverEx& mover)
{
    if (!RequestPlayer::MayReportMovement(mover)) return false;
    return Send(kMovePosition, PositionOf(mover, m_worldKey));
}

bool CQMSocket::SendMovePositionSync(const CMoverEx& player)
{
    if (!RequestPlayer::MayReportMovement(player) || FadeHoldsLocalPlayer(player)) return false;
    return Send(kMovePositionSync, PositionOf(player, m_worldKey));
}

bool CQMSocket::SendJump(const CMoverEx& player, uint8_t jumpMoves, uint8_t jumpKind)
{
    if (!RequestPlayer::IsLocal(player) || !RequestPlayer::MayReportMovement(player)) return false;
    hkvVec3 landing = player.GetPosition();
    if (jumpMoves != 0)
    {
        const hkvVec3 ahead = CharacterTurn::GetYawDirection(player);
        landing.x += ahead.x * player.GetJumpSpeed();
        landing.y += ahead.y * player.GetJumpSpeed();
    }
    return Send(kJump, STMoveJumpInfo{player.GetID(),
                                      m_worldKey,
                                      ToWire(player.GetPosition()),
                                      player.GetDestYaw(),
                                      {landing.x, landing.y},
                                      jumpMoves,
                                      jumpKind});
}

bool CQMSocket::SendGroundState(const CMoverEx& player)
{
    if (!RequestPlayer::IsLocal(player)) return false;
    return Send(kGroundState, STGroundStateInfo{player.GetID(), player.IsOnGround() ? 1 : 0, player.GetGroundHeight()});
}

bool CQMSocket::QueueLocalMove(const CMoverEx&, float, float, uint8_t)
{
    // No scene handles the copy; it keeps the delayed-packet buffer's order with the server's messages.
    XPacket move(kMove.main, kMove.sub);
    return CPacketParser::GetInstance().GetPacketBuffer().Push(move, kLocalMoveMark, 0.0f);
}

#include "GameClient/Network/Senders/MovementSenders.inc"
