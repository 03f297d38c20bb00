// The play scene's handlers of the corrections the server makes to a mover during its skills: a skill placed on
// the ground where it was judged, a stop at the server's point, slides of one mover or of several to a target over
// a time, an upper-body motion over the running skill; and the local player's cool-times shortened by a skill.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"

#include <cmath>

namespace
{
// How far above the block's position the ground is looked for.
constexpr float kPositionFixGroundSearch = 200.0f;
// Turn modes: at once, or by the mover's own turn when it may turn.
constexpr int32_t kCorrectionTurnAtOnce = 1;
constexpr int32_t kCorrectionTurnByBody = 2;

// A correction stands the mover on its feet: no flying move, no animation motion delta and no extra move of its
// own skill left under way.
void StopCorrectedMovement(CMoverEx& mover)
{
    mover.SetMoveingInFly(0);
    mover.ResetMotionDelta();
    mover.ClearExtraMoving();
}

// The slide reaches the target when the slide time has passed; the plug-in's extra move runs at a speed.
void SlideCorrected(CMoverEx& mover, const hkvVec3& target, float seconds, float yaw, int32_t turnMode)
{
    StopCorrectedMovement(mover);
    mover.TurnToYaw(yaw, turnMode);
    const hkvVec3& from = mover.GetPosition();
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    if (seconds > 0.0f)
        mover.SetExtraMoving(target.x, target.y, distance / seconds, 0);
    else
        mover.SetPosition_ForLua(hkvVec3(target.x, target.y, from.z));
}

hkvVec3 ReadCorrectionPoint(XPacket& packet)
{
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const float z = packet.ReadFloat();
    return hkvVec3(x, y, z);
}

bool RunsItsOwnAiForStops(const CMoverEx& mover)
{
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    return monster && monster->GetAi();
}
} // namespace

void PlayScene::receive_eSUB_CMD_BATTLE_SUB70(XPacket& packet)
{
    STSkillPosMoverInfo fix;
    if (!ReadRecord(packet, fix)) return;
    CMoverEx* mover = CObjectMng::FindMover(fix.moverId);
    if (!mover) return;
    hkvVec3 ground(fix.pos.position[0], fix.pos.position[1], fix.pos.position[2]);
    if (mover->GetHeight(ground, kPositionFixGroundSearch, mover, 0)) mover->SetPosition_ForLua(ground);
    mover->TurnToYaw(fix.pos.direction, kCorrectionTurnByBody);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB72(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const hkvVec3 position = ReadCorrectionPoint(packet);
    const float yaw = packet.ReadFloat();
    if (packet.HasError()) return;
    CMoverEx* mover = CObjectMng::FindMover(id);
    // A monster that runs its own AI moves by it and not by the server's stops.
    if (!mover || RunsItsOwnAiForStops(*mover)) return;
    mover->SetAnimMotionDelta(false);
    StopCorrectedMovement(*mover);
    ApplyRemoteStop(*mover, position, yaw, true);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB73(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const hkvVec3 target = ReadCorrectionPoint(packet);
    const float seconds = packet.ReadFloat();
    const float yaw = packet.ReadFloat();
    if (packet.HasError()) return;
    CMoverEx* mover = CObjectMng::FindMover(id);
    if (!mover) return;
    mover->Trace().SetTarget(target);
    SlideCorrected(*mover, target, seconds, yaw, kCorrectionTurnByBody);
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB75(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const int32_t key = packet.ReadInt();
    const float yaw = packet.ReadFloat();
    if (packet.HasError()) return;
    CMoverEx* mover = CObjectMng::FindMover(id);
    if (!mover) return;
    mover->TurnToYaw(yaw, kCorrectionTurnAtOnce);
    mover->PlayUpperBodyMotion(key);
}

// The list's entries keep the record's order: the mover, its target, then the yaw and the slide time.
void PlayScene::receive_eSUB_CMD_BATTLE_SUB83(XPacket& packet)
{
    packet.ReadInt();
    STBattlePosListInfo list;
    if (!ReadRecord(packet, list)) return;
    for (const STBattlePosEntry& entry : list.movers)
    {
        CMoverEx* mover = CObjectMng::FindMover(entry.moverId);
        if (!mover) continue;
        const hkvVec3 target(entry.position[0], entry.position[1], entry.position[2]);
        SlideCorrected(*mover, target, entry.floats[1], entry.floats[0], kCorrectionTurnAtOnce);
    }
}

void PlayScene::receive_eSUB_CMD_BATTLE_SUB124(XPacket& packet)
{
    const auto id = static_cast<uint32_t>(packet.ReadInt());
    const float percent = packet.ReadFloat();
    if (packet.HasError()) return;
    if (LocalPlayerView::HasId(id)) CMySkillList::GetInstance().RescaleSkillCoolTimes(percent);
}
