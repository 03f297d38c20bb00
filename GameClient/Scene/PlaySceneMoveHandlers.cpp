// The server's relay of how the other characters move: runs and walks, stops, turns and aim, and hit slows. The
// local player reports its own movement, so the echo of it is dropped, except where the server overrides it.
#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>

namespace
{
constexpr uint8_t kMoveTurnAtOnce = 1;
constexpr uint8_t kMoveTurnStored = 2;
constexpr uint8_t kMoveTurnStoredOnly = 3;
// The move kinds the server relays: running, walking, and from 2 on the evades, rolls and dashes of players.
constexpr uint8_t kMoveKindRun = 0;
constexpr uint8_t kMoveKindWalk = 1;
constexpr uint8_t kMoveKindFirstSpecial = 2;
// A stop this near to where a district character stands leaves it there.
constexpr float kStopWalkDistanceSquared = 10.0f * 10.0f;

bool IsValidYaw(float yaw)
{
    return yaw >= -360.0f && yaw <= 360.0f;
}

// The mover a message names, null for the local player's own echo or one not in view.
CMoverEx* OtherMover(uint32_t moverId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || moverId == objects->GetMyPlayerID()) return nullptr;
    return dynamic_cast<CMoverEx*>(objects->GetMoverObject(moverId));
}

CMoverEx* AnyMover(uint32_t moverId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(moverId)) : nullptr;
}

bool IsAiDrivenMonster(const CMoverEx& mover)
{
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    return monster && monster->HasAi();
}

float MessageTime()
{
    return Vision::GetTimer()->GetTime();
}

hkvVec3 ToVec(const Vec3Wire& position)
{
    return hkvVec3(position[0], position[1], position[2]);
}

// Any motion at the end of a landing, a run or a dash gives way to the new move; the end of a dash jump only when
// the move turns the character by more than a degree.
void ClearEndingMotion(CMoverEx& mover, float moveYaw)
{
    const MotionType motion = mover.m_sMotion;
    const bool ending = motion == eMotion_JumpLand || motion == eMotion_RunEnd || motion == eMotion_DashEnd;
    const bool turningOutOfDashJump =
        motion == eMotion_DashJumpEnd && std::fabs(mover.GetDestYaw() - moveYaw) > 1.0f;
    if (ending || turningOutOfDashJump) mover.ClearMotion();
}
} // namespace

void PlayScene::receive_eSUB_CMD_MOVE_BT(XPacket& packet)
{
    STMoveInfo move;
    if (!ReadRecord(packet, move)) return;
    if (!move.HasValidYaw())
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOVE_BT : (%.2f,%.2f) -> (%.2f,%.2f) %.1f",
                                          move.position[0], move.position[1], move.target[0], move.target[1],
                                          move.destYaw);
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || move.moverId == objects->GetMyPlayerID()) return;
    const hkvVec3 position = ToVec(move.position);
    CMoverEx* mover = OtherMover(move.moverId);
    if (!mover)
    {
        objects->UpdatePendingPosition(move.moverId, position, -1);
        return;
    }
    if (mover->GetType() == TYPE_OBJ_MONSTER)
    {
        mover->CheckZoneLoaded();
        if (IsAiDrivenMonster(*mover)) return;
    }
    if (move.snapToPosition) mover->SetPosition_ForLua(position);
    const float travelYaw = CMover::GetYawFromVector(
        hkvVec3(move.target[0] - mover->GetPosition().x, move.target[1] - mover->GetPosition().y, 0.0f));
    if (mover->GetType() == TYPE_OBJ_NPC) mover->SetDestYawMode(travelYaw, kMoveTurnStored);
    ClearEndingMotion(*mover, travelYaw);
    mover->SetDestPitch(move.pitch);
    ApplyRemoteMove(*mover, position, move.target[0], move.target[1], move.destYaw, move.moveSpeed, false);

    if (move.moveState == kMoveKindRun)
        mover->ClearStatus(OBJ_STATUS_RUN);
    else if (move.moveState == kMoveKindWalk)
        mover->SetStatus(OBJ_STATUS_RUN);
    else if (move.moveState >= kMoveKindFirstSpecial && mover->GetType() == TYPE_OBJ_PLAYER)
    {
        mover->SetPosition_ForLua(position);
        mover->SetDestYawMode(move.destYaw, kMoveTurnAtOnce);
    }
    if (move.moveFlag == 1)
    {
        const MotionType motion = mover->SelectMoveMotion();
        if (motion != mover->m_sMotion) mover->ChangeMotion(motion, 1, 1);
    }
    mover->m_fLastMoveMsgTime = MessageTime();
}

void PlayScene::receive_eSUB_CMD_MOVE_STOP_BT(XPacket& packet)
{
    STMovePositionInfo stopAt;
    if (!ReadRecord(packet, stopAt)) return;
    if (!IsValidYaw(stopAt.destYaw))
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOVE_STOP_BT : (%.2f,%.2f) %.1f", stopAt.position[0],
                                          stopAt.position[1], stopAt.destYaw);
        return;
    }
    CMoverEx* mover = OtherMover(stopAt.moverId);
    if (!mover || IsAiDrivenMonster(*mover) || mover->GetDamageMove()) return;
    mover->SetDestPitch(stopAt.pitch);
    const hkvVec3 position = ToVec(stopAt.position);
    mover->MoveingValueClear();
    if (CPacketParser::GetInstance().IsInMaze())
        ApplyRemoteStop(*mover, position, stopAt.destYaw, true);
    else
    {
        const auto* player = dynamic_cast<const CPlayer*>(mover);
        const bool gesturing =
            player && player->GetGestureMotion() != 0 && player->GetGestureMotion() == player->m_sMotion;
        if (!gesturing)
        {
            if ((mover->GetPosition() - position).getLengthSquared() > kStopWalkDistanceSquared)
                mover->SetMovePosition(position.x, position.y);
            mover->m_fStopYaw = stopAt.destYaw;
            mover->SetDestYawMode(stopAt.destYaw, kMoveTurnAtOnce);
        }
    }
    mover->m_fLastStopMsgTime = MessageTime();
}

void PlayScene::receive_eSUB_CMD_MOVE_HIT_SLOW_BT(XPacket& packet)
{
    STHitSlowInfo slow;
    if (!ReadRecord(packet, slow)) return;
    if (CMoverEx* mover = AnyMover(slow.moverId)) mover->AddHitSlow(slow.rate, static_cast<float>(slow.duration), 0.0f);
}

void PlayScene::receive_eSUB_CMD_MOVE_UPDATE_DIR(XPacket& packet)
{
    STMoveDirInfo turn;
    if (!ReadRecord(packet, turn)) return;
    if (!turn.HasValidYaw())
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOVE_UPDATE_DIR : %.1f", turn.yaw);
        return;
    }
    CMoverEx* mover = OtherMover(turn.moverId);
    if (!mover) return;
    mover->SetDestPitch(turn.pitch);
    const bool storeOnly = mover->GetType() != TYPE_OBJ_PLAYER && turn.keepTurning == 0;
    mover->SetDestYawMode(turn.yaw, storeOnly ? kMoveTurnStoredOnly : kMoveTurnStored);
}

void PlayScene::receive_eSUB_CMD_MOVE_ROTATION(XPacket& packet)
{
    STMoveRotationInfo turn;
    if (!ReadRecord(packet, turn)) return;
    if (!IsValidYaw(turn.yaw))
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOVE_ROTATION : %.1f", turn.yaw);
        return;
    }
    if (CMoverEx* mover = OtherMover(turn.moverId)) mover->SetDestYawMode(turn.yaw, kMoveTurnStoredOnly);
}

// The server's correction of where a character's own animation has carried it; with includeOwn it corrects the
// local player too.
void PlayScene::receive_eSUB_CMD_MOVE_IGNORE_MOTION_DELTA(XPacket& packet)
{
    STMoveDeltaInfo correction;
    if (!ReadRecord(packet, correction)) return;
    if (!IsValidYaw(correction.yaw))
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOVE_IGNORE_MOTION_DELTA : (%.2f,%.2f) %.1f",
                                          correction.position[0], correction.position[1], correction.yaw);
        return;
    }
    const bool includeOwn = correction.value != 0;
    CMoverEx* mover = includeOwn ? AnyMover(correction.moverId) : OtherMover(correction.moverId);
    if (!mover) return;
    mover->SetDestPitch(correction.pitch);
    mover->ResetMotionDelta();
    mover->ClearExtraMoving();
    mover->SetMoveingInFly(0);
    ApplyRemoteStop(*mover, ToVec(correction.position), correction.yaw, true);
    mover->SetDestYawMode(correction.yaw, kMoveTurnStored);
    mover->m_fLastStopMsgTime = MessageTime();
}
