// How the play scene brings another character onto the moves and stops the server relays: far bodies are placed,
// near ones steered or slid, so that a late message never makes a character jump across the screen.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Scene/PlayScene.h"

#include <cmath>

namespace
{
// Beyond this distance from the server's position a character is placed there rather than steered.
constexpr float kRemoteSnapDistanceSquared = 300.0f * 300.0f;
// Nearer than this to its destination a character has arrived.
constexpr float kRemoteArrivalSquared = 3.0f * 3.0f;
// An arrived character further off than this from its destination is put on it.
constexpr float kRemoteArrivalPlaceSquared = 1.0f;
// A stop further off than this on either axis slides the character there over a short time. The stop's slide
// value, 0.1, is that time in seconds, as the other slides of the server (the battle slide, a charged step
// forward) give theirs; read as the plug-in's speed it would be a tenth of a unit a second and the slide would
// take minutes. The plug-in's extra move takes a speed, so the time becomes distance over time.
constexpr float kStopSlideOffset = 3.0f;
constexpr float kStopSlideSeconds = 0.1f;
constexpr float kFullSpeedPercent = 100.0f;
constexpr uint8_t kRemoteTurnStored = 2;
constexpr uint8_t kRemoteTurnStoredOnly = 3;
// How far above the stop's position the ground is looked for.
constexpr float kStopGroundSearch = 200.0f;

float GroundDistanceSquared(float ax, float ay, float bx, float by)
{
    return (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
}

void MoveOnPendingLocation(CMoverEx& mover, const hkvVec3& position)
{
    if (mover.HasPendingPos()) mover.SetLocationPos(position);
}

// The local player follows the server's stops only while the server controls it (from a warp to the next world
// change).
bool IgnoresRemoteStops(const CMoverEx& mover)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me == &mover && me->Status().WorldState().GetServerControl() == 0;
}

// A stop over no ground the mover can be let down onto: the position waits as the pending location.
bool StopsOverNoGround(CMoverEx& mover, const hkvVec3& position)
{
    if (mover.IsFlying()) return false;
    hkvVec3 ground = position;
    return !CMover::GetHeight(ground, kStopGroundSearch, nullptr, 0) && !mover.DropToFloor();
}

void TurnAndStop(CMoverEx& mover, float yaw)
{
    mover.SetDestYawMode(yaw, mover.GetType() == TYPE_OBJ_PLAYER ? kRemoteTurnStored : kRemoteTurnStoredOnly);
    mover.StopMoving();
}
} // namespace

uint8_t PlayScene::SideStepKind(float travelAgainstFacing)
{
    const float angle = WrapAngle180(travelAgainstFacing);
    if (angle > 150.0f || angle < -150.0f) return 3;
    if (angle < -30.0f) return 2;
    if (angle > 30.0f) return 1;
    return 0;
}

void PlayScene::ApplyRemoteMove(CMoverEx& mover, const hkvVec3& position, float destX, float destY, float yaw,
                                float speed, bool force)
{
    // While a world move, a cut-scene or the console holds the user lock, the world stands still for this client.
    if (CGeneral::GetInstance()->m_iUserLock != 0) return;
    MoveOnPendingLocation(mover, position);
    if (force || (mover.GetPosition() - position).getLengthSquared() > kRemoteSnapDistanceSquared)
        mover.SetPositionKeepAir(position);
    hkvVec3 heading(destX - position.x, destY - position.y, 0.0f);
    heading.normalizeIfNotZero();
    mover.SetMoveOpserverPos(position);
    mover.SetMoveOpserverDir(heading);
    const hkvVec3 from = mover.GetPosition();
    const hkvVec3 travel(destX - from.x, destY - from.y, 0.0f);
    const float travelYaw = CMover::GetYawFromVector(travel);
    if (mover.GetType() == TYPE_OBJ_PLAYER) mover.SetMoveDirType(SideStepKind(travelYaw - yaw));

    const float remainingSquared = GroundDistanceSquared(from.x, from.y, destX, destY);
    if (remainingSquared < kRemoteArrivalSquared)
    {
        if (mover.CheckMoveTick(0)) mover.MoveingValueClear();
        if (remainingSquared > kRemoteArrivalPlaceSquared) mover.SetPositionKeepAir(hkvVec3(destX, destY, from.z));
    }
    else
    {
        const float wholeSquared = GroundDistanceSquared(position.x, position.y, destX, destY);
        const float share = wholeSquared > 0.0f ? std::sqrt(remainingSquared / wholeSquared) : 1.0f;
        const float scaled = speed * share;
        const bool takesSpeed =
            mover.GetType() == TYPE_OBJ_PLAYER || mover.Stats().Get(CharacterStats::kMoveSpeed) == kFullSpeedPercent;
        if (takesSpeed && scaled > 0.0f)
        {
            mover.m_fMsgMoveSpeed = scaled;
            mover.SetMoveSpeed(scaled);
        }
        mover.MoveingValueClear();
        mover.SetMovePosition(destX, destY);
    }
    const bool facesMessage = CPacketParser::GetInstance().IsInMaze() && mover.m_sMotion > eMotion_RunEnd;
    mover.SetDestYawMode(facesMessage ? yaw : travelYaw, kRemoteTurnStored);
}

void PlayScene::ApplyRemoteStop(CMoverEx& mover, const hkvVec3& position, float yaw, bool stop)
{
    if (CGeneral::GetInstance()->m_iUserLock != 0 || IgnoresRemoteStops(mover)) return;
    if (StopsOverNoGround(mover, position))
    {
        mover.SetLocationPos(position);
        if (stop) TurnAndStop(mover, yaw);
        return;
    }
    MoveOnPendingLocation(mover, position);
    const hkvVec3 from = mover.GetPosition();
    const float offX = std::fabs(position.x - from.x);
    const float offY = std::fabs(position.y - from.y);
    if (IsDashMotionType(mover.m_sMotion) || (position - from).getLengthSquared() > kRemoteSnapDistanceSquared)
        mover.SetPositionKeepAir(position);
    else if (offX > kStopSlideOffset || offY > kStopSlideOffset)
        mover.SetExtraMoving(position.x, position.y, std::hypot(offX, offY) / kStopSlideSeconds, 0);
    else
        mover.SetPositionKeepAir(position);
    if (!stop) return;
    TurnAndStop(mover, yaw);
    const bool player = mover.GetType() == TYPE_OBJ_PLAYER;
    if (player && !CPacketParser::GetInstance().IsInMaze() && mover.m_sMotion == eMotion_Run) mover.ClearMotion();
}
