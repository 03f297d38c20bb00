// The server's relay of how the other characters move: runs and walks, evades, rolls and dashes, stops, jumps and
// falls, turns and aim, poses and motions, traces, and hit slows. The local player reports its own movement, so the echo
// of it is dropped, except where the server overrides it (slows, holds, motion stops and states).
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>
#include <utility>

namespace
{
constexpr uint8_t kMoveTurnAtOnce = 1;
constexpr uint8_t kMoveTurnStored = 2;
constexpr uint8_t kMoveTurnStoredOnly = 3;
// The move kinds the server relays: running, walking, and from 2 on the evades, rolls and dashes of players.
constexpr uint8_t kMoveKindRun = 0;
constexpr uint8_t kMoveKindWalk = 1;
constexpr uint8_t kMoveKindFirstSpecial = 2;
constexpr uint8_t kMoveKindFirstRoll = 10;
constexpr uint8_t kMoveKindFirstSpecialEvade = 20;
constexpr uint8_t kMoveKindDash = 100;
// The hold time of a motion stop that leaves the body down and invincible.
constexpr float kInvincibleDownHold = -2.0f;
// The states a mover-state message switches.
constexpr int32_t kStateInvincible = 0;
constexpr int32_t kStateNoCoolTime = 1;
constexpr int32_t kStateInvisible = 2;
// An invisibility from the server: seen half see-through by the local player, ending by the server's word.
constexpr int32_t kServerInvisibleKind = 4;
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

CPlayer* OtherPlayer(uint32_t playerId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || playerId == objects->GetMyPlayerID()) return nullptr;
    return objects->GetPlayer(playerId);
}

// A player's evade, roll or special evade of a move kind from 2 on, where the server's move puts it; a dash
// starts once and keeps the move's speed.
void StartSpecialMove(CPlayer& player, const STMoveInfo& move, const hkvVec3& position)
{
    if (move.moveState == kMoveKindDash)
    {
        if (player.IsDashing()) return;
        player.StartDash();
        player.MotionState().SetDashSpeedOverride(move.moveSpeed);
        return;
    }
    player.SetPosition_ForLua(position);
    player.SetDestYawMode(move.destYaw, kMoveTurnAtOnce);
    if (move.moveState < kMoveKindFirstRoll)
        player.StartEvade(move.moveState - kMoveKindFirstSpecial, false);
    else if (move.moveState < kMoveKindFirstSpecialEvade)
        player.StartRoll(move.moveState - kMoveKindFirstRoll);
    else
        player.StartEvade(move.moveState - kMoveKindFirstSpecialEvade, true);
}

// Turns and holds (motions 7 and 8) and any hold of positive time keep the body where the stop put it.
bool IsHoldingStop(MotionType motion, float holdTime)
{
    return motion == eMotion_TurnL || motion == eMotion_TurnR || holdTime > 0.0f;
}

// Any motion at the end of a landing, a run or a dash gives way to the new move; the end of a dash jump only when
// the move turns the character by more than a degree.
void ClearEndingMotion(CMoverEx& mover, float moveYaw)
{
    const MotionType motion = mover.m_sMotion;
    const bool ending = motion == eMotion_JumpLand || motion == eMotion_RunEnd || motion == eMotion_DashEnd;
    const bool turningOutOfDashJump = motion == eMotion_DashJumpEnd && std::fabs(mover.GetDestYaw() - moveYaw) > 1.0f;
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
    mover->Movement().SetReceivedMove(1);
    if (mover->GetType() == TYPE_OBJ_MONSTER)
    {
        mover->CheckZoneLoaded();
        mover->SetCollisionEnable(0);
        if (IsAiDrivenMonster(*mover)) return;
    }
    if (move.snapToPosition) mover->SetPosition_ForLua(position);
    const float travelYaw = CMover::GetYawFromVector(
        hkvVec3(move.target[0] - mover->GetPosition().x, move.target[1] - mover->GetPosition().y, 0.0f));
    if (mover->GetType() == TYPE_OBJ_NPC)
    {
        mover->SetCollisionEnable(0);
        mover->SetDestYawMode(travelYaw, kMoveTurnStored);
    }
    if (mover->IsTraceUser()) mover->Trace().SetTarget(hkvVec3(move.target[0], move.target[1], position.z));
    ClearEndingMotion(*mover, travelYaw);
    mover->SetDestPitch(move.pitch);
    ApplyRemoteMove(*mover, position, move.target[0], move.target[1], move.destYaw, move.moveSpeed, false);

    if (move.moveState == kMoveKindRun)
        mover->ClearStatus(OBJ_STATUS_RUN);
    else if (move.moveState == kMoveKindWalk)
        mover->SetStatus(OBJ_STATUS_RUN);
    else if (auto* player = dynamic_cast<CPlayer*>(mover); player && move.moveState >= kMoveKindFirstSpecial)
        StartSpecialMove(*player, move, position);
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
    hkvVec3 position = ToVec(stopAt.position);
    if (mover->IsTraceUser()) mover->Trace().SetTarget(position);
    mover->SetDestPitch(stopAt.pitch);
    // A character the server has never moved stands where it was made; the stop does not lift or drop it.
    if (!mover->Movement().HasReceivedMove()) position.z = mover->GetPosition().z;
    mover->MoveingValueClear();
    if (CPacketParser::GetInstance().IsInMaze())
        ApplyRemoteStop(*mover, position, stopAt.destYaw, true);
    else
    {
        const auto* player = dynamic_cast<const CPlayer*>(mover);
        const bool gesturing = player && player->Gesture().IsOwnMotion(static_cast<MotionType>(player->m_sMotion));
        if (!gesturing)
        {
            if ((mover->GetPosition() - position).getLengthSquared() > kStopWalkDistanceSquared)
                mover->SetMovePosition(position.x, position.y);
            mover->Turn().SetStopYaw(stopAt.destYaw);
            mover->SetDestYawMode(stopAt.destYaw, kMoveTurnAtOnce);
        }
    }
    if (mover->IsDashing()) mover->OnDashEnd(eMotion_DashEnd);
    mover->m_fLastStopMsgTime = MessageTime();
    mover->SetMoveOpserverPos(position);
    mover->SetMoveOpserverDir(hkvVec3(0.0f, 0.0f, 0.0f));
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
    if (mover->IsTraceUser()) mover->Trace().SetTarget(ToVec(correction.position));
    mover->SetDestPitch(correction.pitch);
    mover->ResetMotionDelta();
    mover->ClearExtraMoving();
    mover->SetMoveingInFly(0);
    ApplyRemoteStop(*mover, ToVec(correction.position), correction.yaw, true);
    mover->SetDestYawMode(correction.yaw, kMoveTurnStored);
    mover->m_fLastStopMsgTime = MessageTime();
}

// Another player jumps or, with the falling flag, drops: she is put where the jump starts, steered on towards its
// landing with her own facing and speed, and takes the message's yaw as the one she turns to.
void PlayScene::receive_eSUB_CMD_MOVE_JUMP_BT(XPacket& packet)
{
    STMoveJumpInfo jump;
    if (!ReadRecord(packet, jump)) return;
    CPlayer* player = OtherPlayer(jump.moverId);
    if (!player) return;
    const int32_t dashJump = jump.jumpMoves;
    const int32_t falling = jump.jumpKind;
    ApplyRemoteMove(*player, ToVec(jump.position), jump.landing[0], jump.landing[1], player->GetDestYaw(),
                    player->GetMoveSpeed(), true);
    player->SetDestYawMode(jump.destYaw, kMoveTurnStoredOnly);
    if (falling)
    {
        player->StartVerticalMove(0.0f, 0, player->IsFlying());
        player->ChangeMotion(eMotion_JumpLoop, 1, 1);
        player->ClearLocation();
        return;
    }
    player->SnapToGround();
    player->JumpStart(dashJump != 0 ? 1 : 0);
}

// A flying player starts down; one on the ground has nothing to fall from.
void PlayScene::receive_eSUB_CMD_MOVE_FALL_BT(XPacket& packet)
{
    STMoverIdInfo fall;
    if (!ReadRecord(packet, fall)) return;
    CPlayer* player = OtherPlayer(fall.moverId);
    if (player && player->IsFlying()) player->StartVerticalMove(0.0f, 0, player->IsFlying());
}

// The second flag plays the pose change's motion, as the mover that reported it asked.
void PlayScene::receive_eSUB_CMD_MOVE_BATTLE_POSE_BT(XPacket& packet)
{
    STBattlePoseInfo pose;
    if (!ReadRecord(packet, pose)) return;
    CMoverEx* mover = OtherMover(pose.moverId);
    if (!mover) return;
    const uint8_t battle = pose.battlePose != 0 ? 1 : 0;
    const int32_t withMotion = pose.poseFlag != 0 ? 1 : 0;
    if (auto* player = dynamic_cast<CPlayer*>(mover))
        player->ChangeBattlePose(battle, withMotion);
    else if (auto* monster = dynamic_cast<CMonster*>(mover))
        monster->ChangeBattlePose(battle, withMotion);
    else
        mover->ChangeBattlePose(battle);
}

// While the gaze is on the mover keeps facing its target; its end turns it to the server's yaw.
void PlayScene::receive_eSUB_CMD_MOVE_GAZE_BT(XPacket& packet)
{
    STMoveGazeInfo gaze;
    if (!ReadRecord(packet, gaze)) return;
    CMoverEx* mover = OtherMover(gaze.moverId);
    if (!mover) return;
    mover->Stance().SetGazeMode(gaze.gaze);
    if (gaze.gaze == 0) mover->SetDestYawMode(gaze.yaw, kMoveTurnStored);
}

// The server stops a mover, the local player too, in the motion of an animation: a turn or a timed hold keeps the
// motion (unless the mover's motion is locked); a fall of negative time turns it and lets it pass through others,
// and a time of -2 leaves it down and invincible.
void PlayScene::receive_eSUB_CMD_MOVE_MOTION_STOP_BT(XPacket& packet)
{
    STMotionStopInfo stop;
    if (!ReadRecord(packet, stop)) return;
    CMoverEx* mover = AnyMover(stop.moverId);
    if (!mover) return;
    mover->MotionStop().Stop(stop.animSet, stop.holdTime);
    ApplyRemoteStop(*mover, ToVec(stop.position), stop.yaw, true);
    const auto motion = static_cast<MotionType>(mover->AnimKeyToMotion(stop.animKey));
    if (IsHoldingStop(motion, stop.holdTime))
    {
        if (!mover->m_bMotionLocked) mover->ChangeMotion(motion, 1, 1);
        return;
    }
    if (stop.holdTime < 0.0f && stop.holdTime != kInvincibleDownHold)
    {
        mover->SetCollisionEnable(0);
        mover->m_bCollisionOff = 0;
        mover->SetDestYawMode(stop.yaw, kMoveTurnStored);
    }
    mover->ChangeMotion(motion, 1, 0);
    if (stop.holdTime == kInvincibleDownHold) mover->Invincibility().StartTimedInvincibility();
}

// The server's trace for a trace user's follower, kept on the character as it comes; its target lies at the trace
// start's height.
void PlayScene::receive_eSUB_CMD_MOVE_TRACE_INFO(XPacket& packet)
{
    STTraceInfo trace;
    if (!ReadRecord(packet, trace)) return;
    CMoverEx* mover = OtherMover(trace.moverId);
    if (!mover) return;
    const hkvVec3 start = ToVec(trace.start);
    mover->SetTraceInfo(CMover::TraceInfo{start, trace.valueA, trace.valueB, trace.valueC, trace.valueD});
    CharacterTrace::Route route;
    for (const STTracePoint& point : trace.points) route.points.emplace_back(point.x, point.y, point.z);
    route.mode = trace.mode;
    route.firstValues = trace.firstValues;
    route.secondValues = trace.secondValues;
    route.value = trace.value;
    for (const STTracePair& pair : trace.pairs)
    {
        route.keys.push_back(pair.key);
        route.amounts.push_back(pair.amount);
    }
    mover->Trace().TakeTrace(std::move(route), hkvVec3(trace.targetX, trace.targetY, start.z));
}

// Several movers stopped at once; one not in view yet keeps the stop for when it is made.
void PlayScene::receive_eSUB_CMD_MOVE_MOTION_STOP_LIST(XPacket& packet)
{
    STMotionStopList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const STMotionStopEntry& stop : list.entries)
    {
        CMoverEx* mover = AnyMover(stop.moverId);
        if (!mover)
        {
            // The motion of the animation is not known before the mover exists; the pending record keeps its own.
            objects->UpdatePendingPosition(stop.moverId, ToVec(stop.position), -1);
            continue;
        }
        mover->MotionStop().SetHoldTime(stop.holdTime);
        ApplyRemoteStop(*mover, ToVec(stop.position), stop.yaw, true);
        const auto motion = static_cast<MotionType>(mover->AnimKeyToMotion(stop.animKey));
        if (!IsHoldingStop(motion, stop.holdTime) && stop.holdTime < 0.0f)
            mover->SetDestYawMode(stop.yaw, kMoveTurnStored);
        mover->ChangeMotion(motion, 1, 1);
    }
}

void PlayScene::receive_eSUB_CMD_MOVE_MOVER_STATE(XPacket& packet)
{
    STMoverStateInfo state;
    if (!ReadRecord(packet, state)) return;
    CMoverEx* mover = AnyMover(state.moverId);
    if (!mover) return;
    if (state.kind == kStateInvincible)
    {
        mover->SetInvincibleActor(state.value);
        mover->UpdateDefenseType();
    }
    else if (state.kind == kStateNoCoolTime)
    {
        // While the server's value is on, the local player's cool-times neither start nor count.
        if (mover->IsMyPlayer()) CMySkillList::GetInstance().m_bCoolTimeOff = state.value;
    }
    else if (state.kind == kStateInvisible)
        mover->SetInvisible(state.value, kServerInvisibleKind, kServerInvisibleKind, 0);
}

// A player's gesture state ends before the motion the server plays.
void PlayScene::receive_eSUB_CMD_MOVE_PLAY_MOTION_BT(XPacket& packet)
{
    STMoveActionInfo play;
    if (!ReadRecord(packet, play)) return;
    CMoverEx* mover = OtherMover(play.moverId);
    if (!mover) return;
    if (auto* player = dynamic_cast<CPlayer*>(mover)) player->ResetLoopMotionState();
    mover->SetMotionAndSub(static_cast<MotionType>(play.motionClass), play.motionIndex);
}

// The server lets a held mover go, the local player too, putting it down where it says when place is set.
void PlayScene::receive_eSUB_CMD_MOVE_RELEASE_ATTACH_BT(XPacket& packet)
{
    STReleaseAttachInfo release;
    if (!ReadRecord(packet, release)) return;
    CMoverEx* mover = AnyMover(release.moverId);
    if (!mover) return;
    if (release.place)
    {
        mover->SetPositionKeepAir(ToVec(release.position));
        mover->SetDestYawMode(release.yaw, kMoveTurnStored);
    }
    mover->ReleaseAttachToAttacker();
}

// Where the server carries a held mover when its attacker lets it fly: the client simulates no landing of its own
// for a mover it does not drive.
void PlayScene::receive_eSUB_CMD_MOVE_ATTACH_POSITION_BT(XPacket& packet)
{
    STMoverPositionInfo held;
    if (!ReadRecord(packet, held)) return;
    if (CMoverEx* mover = AnyMover(held.moverId)) mover->Grab().SetAttachDest(ToVec(held.position));
}

void PlayScene::receive_eSUB_CMD_MOVE_LOOP_MOTION_START_BT(XPacket& packet)
{
    STLoopMotionInfo loop;
    if (!ReadRecord(packet, loop)) return;
    if (CPlayer* player = OtherPlayer(loop.moverId))
    {
        player->SetPositionKeepAir(ToVec(loop.position));
        player->SetDestYawMode(loop.destYaw, kMoveTurnAtOnce);
        player->StartLoopMotion(loop.motion[0], loop.motion[1], loop.motion[2], loop.motion[3]);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_LOOP_MOTION_START_BT");
}

void PlayScene::receive_eSUB_CMD_MOVE_LOOP_MOTION_END_BT(XPacket& packet)
{
    STMoverIdInfo loop;
    if (!ReadRecord(packet, loop)) return;
    if (CPlayer* player = OtherPlayer(loop.moverId)) player->StopLoopMotion();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MOVE_LOOP_MOTION_END_BT");
}
