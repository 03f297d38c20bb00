// Skill use, projectiles, traps and chains, targets and mover states, the skill window's confirmations and its
// skill slots. None of them logs.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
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
constexpr RequestRow kProjectile = QM_UNLOGGED_REQUEST(6, 49, SendProjectile);
constexpr RequestRow kSkillDeckChanges = QM_UNLOGGED_REQUEST(6, 117, SendSkillDeckChanges);
constexpr RequestRow kDeckBonusSelection = QM_UNLOGGED_REQUEST(6, 121, SendDeckBonusSelection);
// The bonus a tier without a chosen one sends.
constexpr std::array<uint16_t, 3> kDefaultDeckBonuses = {1, 11, 21};

// The server takes directions in 0..360.
float PositiveYaw(float yaw)
{
    // Adds one full turn to a negative yaw: -90 becomes 270, while 0 and 360 pass unchanged. One
    // turn is enough just for inputs down to -360.
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// Leaves attackFlag and actionFlag at the record's defaults; SendSkillAction fills them in
// afterwards.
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
    // The angles come back through the references in the order roll, pitch, yaw and in radians.
    // The return statement reverses that order and converts, so a yaw of pi/2 becomes 90 in the
    // first element.
    hkvEulerUtil::ConvertMat3ToEuler_Rad(camera->GetRotationMatrix(), roll, pitch, yaw);
    return {yaw * hkvMath::kRadiansToDegrees, pitch * hkvMath::kRadiansToDegrees, roll * hkvMath::kRadiansToDegrees};
}
} // namespace

bool CQMSocket::send_eSUB_CMD_BATTLE_SUB6(const CMoverEx& mover, int32_t skillId)
{
    STSkillActionInfo action;
    action.skillId = skillId;
    action.moverId = mover.GetID();
    // The caller supplies no action index for this request, so -1 goes in its place.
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
    // The target value travels in the secondSkillId field.
    action.secondSkillId = targetValue;
    // Just the low byte of the option is sent: 3 stays 3, but 256 would arrive as 0.
    action.option = static_cast<uint8_t>(option);
    action.trapIndex = mover.CreateRandomTrapIndex();
    const bool sent = Send(kSkillAction, action);
    // Recorded after the send and regardless of its result, so the parser's last skill can be one
    // whose request failed.
    CPacketParser::GetInstance().SetLastSkillSent(skillId);
    return sent;
}

bool CQMSocket::SendProjectile(const CMoverEx& owner, int32_t skillId, int16_t triggerIndex, const hkvVec3& p1,
                               const hkvVec3& p2, const hkvVec3& p3, float f1, float f2, int16_t a, int16_t b)
{
    STProjectileInfo projectile;
    projectile.skillId = skillId;
    projectile.triggerIndex = triggerIndex;
    projectile.position = ToWire(p1);
    projectile.direction = ToWire(p2);
    // The third vector and the two loose floats share one array, in the order x, y, z, f1, f2.
    projectile.projectileFloats = {p3.x, p3.y, p3.z, f1, f2};
    projectile.projectileA = a;
    projectile.projectileB = b;
    // The target is the one the owner has at the moment of sending; the caller cannot pass
    // another.
    projectile.projectileTarget = static_cast<int32_t>(owner.GetTargetID());
    return Send(kProjectile, projectile);
}

// Gathers all changed skill slots into one request: with slots 3 and 7 changed, it carries two
// entries. False can also mean that there was nothing to send.
bool CQMSocket::SendSkillDeckChanges()
{
    CMySkillList& skills = CMySkillList::GetInstance();
    STSkillSlotList changes;
    for (int32_t slot = 0; slot < CMySkillList::kSkillSlotCount; ++slot)
    {
        CMySkillList::PendingSkillSlot& pending = skills.GetPendingSkillSlots()[slot];
        if (!pending.changed) continue;
        // Clearing the mark here means a second call without new edits finds nothing to send.
        pending.changed = false;
        // Has to precede the push below, which copies pending.entries; in the other order the
        // request would carry the entries as they were before compaction.
        skills.CompactSkillSlot(slot);
        changes.slots.push_back({static_cast<int16_t>(slot), pending.entries});
    }
    if (changes.slots.empty()) return false;
    return Send(kSkillDeckChanges, changes);
}

bool CQMSocket::SendDeckBonusSelection(const std::array<uint16_t, 3>& chosen)
{
    STFourShortInfo bonuses;
    // A zero means no choice for that tier and takes the default of the same index: {0, 12, 0}
    // goes out as 1, 12, 21. Values of the record beyond these three keep their defaults.
    for (size_t tier = 0; tier < chosen.size(); ++tier)
        bonuses.values[tier] = static_cast<int16_t>(chosen[tier] != 0 ? chosen[tier] : kDefaultDeckBonuses[tier]);
    return Send(kDeckBonusSelection, bonuses);
}

#include "GameClient/Network/Senders/CombatSenders.inc"
