// Skill use, projectiles, traps and chains, targets and mover states, the skill window's confirmations and its
// skill slots. None of them logs.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"

namespace
{
constexpr RequestRow kBattleSub6 = QM_UNLOGGED_REQUEST(6, 6, send_eSUB_CMD_BATTLE_SUB6);
constexpr RequestRow kSkillAction = QM_UNLOGGED_REQUEST(6, 8, SendSkillAction);
constexpr RequestRow kBattleSub25 = QM_UNLOGGED_REQUEST(6, 25, send_eSUB_CMD_BATTLE_SUB25);
constexpr RequestRow kBattleSub32 = QM_UNLOGGED_REQUEST(6, 32, send_eSUB_CMD_BATTLE_SUB32);
constexpr RequestRow kProjectile = QM_UNLOGGED_REQUEST(6, 49, SendProjectile);
constexpr RequestRow kSkillTrigger = QM_UNLOGGED_REQUEST(6, 51, SendSkillTrigger);
constexpr RequestRow kBattleSub54 = QM_UNLOGGED_REQUEST(6, 54, send_eSUB_CMD_BATTLE_SUB54);
constexpr RequestRow kChain = QM_UNLOGGED_REQUEST(6, 55, SendChain);
constexpr RequestRow kMoverStateChange = QM_UNLOGGED_REQUEST(6, 65, SendMoverStateChange);
constexpr RequestRow kTargetChange = QM_UNLOGGED_REQUEST(6, 67, SendTargetChange);
constexpr RequestRow kBattleSub69 = QM_UNLOGGED_REQUEST(6, 69, send_eSUB_CMD_BATTLE_SUB69);
constexpr RequestRow kBattleSub71 = QM_UNLOGGED_REQUEST(6, 71, send_eSUB_CMD_BATTLE_SUB71);
constexpr RequestRow kBattleSub74 = QM_UNLOGGED_REQUEST(6, 74, send_eSUB_CMD_BATTLE_SUB74);
constexpr RequestRow kBattleSub76 = QM_UNLOGGED_REQUEST(6, 76, send_eSUB_CMD_BATTLE_SUB76);
constexpr RequestRow kSkillDialogData = QM_UNLOGGED_REQUEST(6, 113, SendSkillDialogData);
constexpr RequestRow kBattleSub114 = QM_UNLOGGED_REQUEST(6, 114, send_eSUB_CMD_BATTLE_SUB114);
constexpr RequestRow kSkillSlotChanges = QM_UNLOGGED_REQUEST(6, 117, SendSkillSlotChanges);
constexpr RequestRow kBattleSub118 = QM_UNLOGGED_REQUEST(6, 118, send_eSUB_CMD_BATTLE_SUB118);
constexpr RequestRow kBattleSub119 = QM_UNLOGGED_REQUEST(6, 119, send_eSUB_CMD_BATTLE_SUB119);
constexpr RequestRow kBattleSub121 = QM_UNLOGGED_REQUEST(6, 121, send_eSUB_CMD_BATTLE_SUB121);
constexpr RequestRow kBattleSub122 = QM_UNLOGGED_REQUEST(6, 122, send_eSUB_CMD_BATTLE_SUB122);

// The server takes directions in 0..360.
float PositiveYaw(float yaw)
{
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

STSkillPosInfo PoseOf(const CMoverEx& mover, int16_t actionIndex)
{
    STSkillPosInfo pos;
    pos.position = ToWire(mover.GetPosition());
    pos.direction = PositiveYaw(mover.GetDestYaw());
    pos.actionIndex = actionIndex;
    return pos;
}

// The main camera's orientation as (yaw, pitch, roll) in degrees; zeros without a camera.
std::array<float, 3> MainCameraOrientation()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    if (!camera) return {};
    float roll = 0.0f, pitch = 0.0f, yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(camera->GetRotationMatrix(), roll, pitch, yaw);
    return {yaw * hkvMath::kRadiansToDegrees, pitch * hkvMath::kRadiansToDegrees, roll * hkvMath::kRadiansToDegrees};
}
} // namespace

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB6(const CMoverEx& mover, int32_t skillId)
{
    STSkillActionInfo action;
    action.skillId = skillId;
    action.moverId = mover.GetID();
    action.pos = PoseOf(mover, -1);
    return Send(kBattleSub6, action);
}

bool CQMSocket::SendSkillAction(const CMoverEx& mover, int32_t skillId, int32_t targetValue, int32_t option,
                                int16_t actionIndex, uint8_t attackFlag, uint8_t actionFlag)
{
    STSkillActionInfo action;
    action.skillId = skillId;
    action.moverId = mover.GetID();
    action.pos = PoseOf(mover, actionIndex);
    action.pos.attackFlag = attackFlag;
    action.pos.actionFlag = actionFlag;
    action.secondSkillId = targetValue;
    action.option = static_cast<uint8_t>(option);
    action.trapIndex = mover.CreateRandomTrapIndex();
    const bool sent = Send(kSkillAction, action);
    CPacketParser::GetInstance().SetLastSkillSent(skillId);
    return sent;
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB32(uint8_t flag)
{
    return Send(kBattleSub32, STSkillPosRequest{flag, {}});
}

bool CQMSocket::SendProjectile(const CMoverEx& owner, int32_t skillId, int16_t triggerIndex, const hkvVec3& p1,
                               const hkvVec3& p2, const hkvVec3& p3, float f1, float f2, int16_t a, int16_t b)
{
    STProjectileInfo projectile;
    projectile.skillId = skillId;
    projectile.triggerIndex = triggerIndex;
    projectile.position = ToWire(p1);
    projectile.direction = ToWire(p2);
    projectile.projectileFloats = {p3.x, p3.y, p3.z, f1, f2};
    projectile.projectileA = a;
    projectile.projectileB = b;
    projectile.projectileTarget = static_cast<int32_t>(owner.GetTargetID());
    return Send(kProjectile, projectile);
}

bool CQMSocket::SendSkillTrigger(const hkvVec3& position)
{
    return Send(kSkillTrigger, STSkillTriggerInfo{0, 0, ToWire(position)});
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB54(const std::vector<int32_t>& ids)
{
    return Send(kBattleSub54, Rec::List<uint8_t>(ids));
}

bool CQMSocket::SendChain(const CMoverEx& mover, int32_t skillId, int16_t triggerIndex, const hkvVec3& direction)
{
    return Send(kChain, STChainInfo{skillId, triggerIndex, {}, ToWire(direction), 0, mover.GetTargetID()});
}

bool CQMSocket::SendMoverStateChange(const CMoverEx& mover, uint8_t state)
{
    return Send(kMoverStateChange, mover.GetID(), state, mover.GetDestYaw());
}

bool CQMSocket::SendTargetChange(int32_t targetId)
{
    return Send(kTargetChange, targetId);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB69(const hkvVec3& v)
{
    return Send(kBattleSub69, ToWire(v));
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB71(const CMoverEx& player, const hkvVec3& v)
{
    return Send(kBattleSub71, ToWire(v), player.GetDestYaw(), MainCameraOrientation());
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB74(const CMoverEx& object, int32_t value)
{
    return Send(kBattleSub74, value, object.GetDestYaw());
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB76()
{
    return Send(kBattleSub76);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB76(float value)
{
    return Send(kBattleSub76, value);
}

bool CQMSocket::SendSkillDialogData(int32_t value)
{
    return Send(kSkillDialogData, STIntPairRequest{value, 0});
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB114(const STItemSlotRef& slot)
{
    return Send(kBattleSub114, slot);
}

bool CQMSocket::SendSkillSlotChanges()
{
    CMySkillList& skills = CMySkillList::GetInstance();
    STSkillSlotList changes;
    for (int32_t slot = 0; slot < CMySkillList::kSkillSlotCount; ++slot)
    {
        CMySkillList::PendingSkillSlot& pending = skills.GetPendingSkillSlots()[slot];
        if (!pending.changed) continue;
        pending.changed = false;
        skills.CompactSkillSlot(slot);
        changes.slots.push_back({static_cast<int16_t>(slot), pending.entries});
    }
    if (changes.slots.empty()) return false;
    return Send(kSkillSlotChanges, changes);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB118(int16_t value)
{
    return Send(kBattleSub118, value);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB119(int32_t a, int32_t b)
{
    return Send(kBattleSub119, a, b);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB121(const STFourShortInfo& values)
{
    return Send(kBattleSub121, values);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB122(int32_t a, int32_t b, const STItemSlotRef& slot)
{
    return Send(kBattleSub122, a, b, slot);
}

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB25(int32_t value)
{
    return Send(kBattleSub25, value);
}
