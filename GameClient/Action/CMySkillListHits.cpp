// What a judged hit does on its target: the combat-log line, the push and lift, the hit record handed to the
// target's reaction, and the local simulation's buff roll.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/AngleMath.h"
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr uint16_t kAttributeTextBase = 48330;
constexpr int32_t kChatOutgoingDamage = 5;
constexpr int32_t kChatIncomingDamage = 6;
constexpr uint8_t kDamageFlagPushed = 0x08;

bool IsFlyingReaction(int32_t reaction)
{
    return reaction == 2 || reaction == 3 || reaction == 4;
}

// A random whole number in 0..range-1; 0 for an empty range.
int32_t RandomBelow(int32_t range)
{
    return range >= 1 ? OS::Rand() % range : 0;
}
} // namespace

std::u16string CMySkillList::HitLogText(int32_t damage, int32_t attrDamage, uint8_t damageFlag)
{
    std::u16string text = OS::Utf8ToUtf16(std::to_string(damage));
    if (attrDamage < 1) return text;
    const auto kind = static_cast<uint16_t>(damageFlag >> 4);
    const std::u16string amount = u"+" + OS::Utf8ToUtf16(std::to_string(attrDamage));
    return text + u"(" + FormatUIString(static_cast<uint16_t>(kAttributeTextBase + kind), {UITextArg(amount)}) + u")";
}

float CMySkillList::WeightPushScale(int32_t rankDifference)
{
    if (rankDifference >= 2) return 1.35f;
    if (rankDifference == -2 || rankDifference == -3) return 0.65f;
    return rankDifference <= -4 ? 0.0f : 1.0f;
}

hkvVec3 CMySkillList::CalcPushVector(const CMoverEx& attacker, const CMoverEx& target,
                                     const AttackJudgmentTrigger& trigger, const hkvVec3& hitPoint, float& yaw)
{
    hkvVec3 v(0.0f, 0.0f, 0.0f);
    if (target.GetDefenseType() >= 2 || target.m_uAttachAttackerID == attacker.GetID()) return v;
    yaw += trigger.m_fPushYawOffset;
    if (attacker.GetType() == TYPE_OBJ_MONSTER && trigger.m_fScopeAngle > 180.0f)
        yaw = CMover::GetYawFromVector(target.GetPosition() - attacker.GetPosition());
    if (trigger.m_fDamageRate <= 0.0f) return v;
    const int32_t reaction = trigger.m_nReactionType;
    if (trigger.m_nPushDirMode == 3)
        v.y -= trigger.m_fPushDistance;
    else
        v.y -= static_cast<float>(RandomBelow(41) - 20) + trigger.m_fPushDistance;
    const vHavokCharacterController* controller = target.GetPhysicsControl();
    v.z += controller && controller->IsFlying() ? trigger.m_fLiftHeightAir : trigger.m_fLiftHeight;
    if (reaction == 6)
        v.y = 0.0f;
    else if (trigger.m_aByte[2] && IsFlyingReaction(reaction))
        v *= WeightPushScale(static_cast<int32_t>(attacker.GetWeightRank()) -
                             static_cast<int32_t>(target.GetWeightRank()));
    if (target.GetDefenseType() == 1) v *= 0.5f;
    if (IsFlyingReaction(reaction) || reaction == 6) return v;
    switch (trigger.m_nPushDirMode)
    {
    case 1:
        return RotatedAboutUp(v, yaw + static_cast<float>(RandomBelow(31) - 15) * 0.5f);
    case 2:
    {
        float angle =
            std::atan2(hitPoint.y - target.GetPosition().y, hitPoint.x - target.GetPosition().x) / kRadiansPerDegree -
            90.0f;
        if (angle < 0.0f) angle += 360.0f;
        return RotatedAboutUp(v, angle);
    }
    case 3:
        return RotatedAboutUp(v, yaw);
    default:
        return v;
    }
}

void CMySkillList::ApplyHitResult(CMoverEx& attacker, CMoverEx& target, const AttackJudgmentTrigger& trigger,
                                  const hkvVec3& hitPoint, float yaw, int32_t position, bool show)
{
    if (position < 0 || static_cast<size_t>(position) >= kAttackTargetCount) return;
    const auto at = static_cast<size_t>(position);
    const int32_t damage = g_nAttackTargetDamage[at];
    if (ChattingDialog_cl* chat = GetChattingDialog(); chat && damage > 0)
    {
        const std::u16string text = HitLogText(damage, g_nAttackTargetAttrDamage[at], g_bAttackTargetDamageFlag[at]);
        if (attacker.GetType() == TYPE_OBJ_PLAYER && attacker.IsMyPlayer())
            chat->ReceiveSystemMessage(kChatOutgoingDamage, 0, text);
        if (target.GetType() == TYPE_OBJ_PLAYER && target.IsMyPlayer())
            chat->ReceiveSystemMessage(kChatIncomingDamage, 1, text);
    }
    uint8_t hitType = static_cast<uint8_t>(trigger.m_nHitLevel);
    if (target.GetType() == TYPE_OBJ_PLAYER && trigger.m_aByte[4]) hitType = 3;
    if (IsLocalSimulation())
    {
        hkvVec3 push = CalcPushVector(attacker, target, trigger, hitPoint, yaw);
        if (trigger.m_nHitLevel == 0 && trigger.m_fPushDistance <= 0.0f && trigger.m_fLiftHeight <= 0.0f)
            push = hkvVec3(0.0f, 0.0f, 0.0f);
        g_vAttackTargetExtraMove[at] = push;
        const float flat = std::sqrt(push.x * push.x + push.y * push.y);
        g_fAttackTargetFlySpeed[at] = IsFlyingReaction(g_bAttackTargetReactionType[at])
                                          ? (trigger.m_fFlySpeed > 0.0f ? trigger.m_fFlySpeed : flat)
                                          : 0.0f;
        g_bAttackTargetDamageFlag[at] |= kDamageFlagPushed;
        g_byDefenceType[at] = target.GetDefenseType();
        g_fCurSuperArmorGage[at] = target.GetCurSuperArmorGage();
    }
    target.SetReactionRate(1.0f);
    HitResult hit;
    hit.dwAttackerID = attacker.GetID();
    hit.byReactionType = g_bAttackTargetReactionType[at];
    hit.byHitGrade = hitType;
    hit.byDamageFlag = g_bAttackTargetDamageFlag[at];
    hit.nDamage = damage;
    hit.nAttrDamage = g_nAttackTargetAttrDamage[at];
    hit.fHitYaw = yaw;
    const hkvVec3& push = g_vAttackTargetExtraMove[at];
    hit.vExtraMove[0] = push.x;
    hit.vExtraMove[1] = push.y;
    hit.vExtraMove[2] = push.z;
    hit.fHitHeight = trigger.m_fScopeHeight * 0.5f + trigger.m_vScopeOffset.z;
    hit.fFlySpeed = g_fAttackTargetFlySpeed[at];
    hit.byDefenceType = g_byDefenceType[at];
    hit.fCurSuperArmorGage = g_fCurSuperArmorGage[at];
    hit.fShownDamage = static_cast<float>(damage);
    hit.byHitPart = g_byAttackTargetHitPart[at];
    target.ReceiveHit(hit, show || target.IsMyPlayer());
    target.DamageReaction(hit);
}

bool CMySkillList::IsBuffLanding(int32_t chance, float resist, int32_t roll)
{
    if (chance <= 0) return true;
    return roll < static_cast<int32_t>(static_cast<float>(chance) - resist);
}
