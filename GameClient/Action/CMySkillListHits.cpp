// What a judged hit does on its target: the combat-log line, the push and lift, the hit record handed to the
// target's reaction, and the local simulation's buff roll.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <cmath>
#include <string>

namespace
{
constexpr uint16_t kAttributeTextBase = 48330;
// The hit lines of the player's skills: kinds 0 and 1 in the categories 5 and 6.
constexpr int32_t kChatOutgoingDamage = 0;
constexpr int32_t kChatIncomingDamage = 1;
constexpr int32_t kChatOutgoingCategory = 5;
constexpr int32_t kChatIncomingCategory = 6;
constexpr uint8_t kSkillKindKeepsArmour = 9;
constexpr uint8_t kSkillOptionSuperArmour = 6;

bool IsFlyingReaction(int32_t reaction)
{
    return reaction == 2 || reaction == 3 || reaction == 4;
}

// Damage-motion flags of a target whose damage motions hold it in place: both bits together.
constexpr uint8_t kDmgMotionHeld = 0x03;

// A target beyond pushing: one whose damage motions hold it, one that guards for good (defence type 2 and
// above) or one held by the attacker.
bool IsUnpushable(const CMoverEx& attacker, const CMoverEx& target)
{
    return (target.GetDmgMotionFlag() & kDmgMotionHeld) == kDmgMotionHeld || target.GetDefenseType() >= 2 ||
           target.Grab().GetAttackerID() == attacker.GetID();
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
    if (IsUnpushable(attacker, target)) return v;
    yaw = CalcPushYaw(attacker, target, trigger, yaw);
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
    v *= attacker.Stats().GetPushScale();
    if (IsFlyingReaction(reaction) || reaction == 6) return v;
    switch (trigger.m_nPushDirMode)
    {
    case 1:
        return RotatedAboutUp(v, yaw + static_cast<float>(RandomBelow(31) - 15) * 0.5f);
    case 2:
    {
        float angle = std::atan2(hitPoint.y - target.GetPosition().y, hitPoint.x - target.GetPosition().x) /
                          hkvMath::kDegreesToRadians -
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

float CMySkillList::CalcPushYaw(const CMoverEx& attacker, const CMoverEx& target, const AttackJudgmentTrigger& trigger,
                               float yaw)
{
    if (IsUnpushable(attacker, target)) return yaw;
    if (attacker.GetType() == TYPE_OBJ_MONSTER && trigger.m_fScopeAngle > 180.0f)
        return CMover::GetYawFromVector(target.GetPosition() - attacker.GetPosition());
    return yaw + trigger.m_fPushYawOffset;
}

hkvVec3 CMySkillList::CalcHitPush(const CMoverEx& attacker, CMoverEx& target, const AttackJudgmentTrigger& trigger,
                                  const hkvVec3& hitPoint, float& yaw, int32_t position, float& speed, bool& guarded,
                                  int32_t skillId, uint8_t hitType)
{
    speed = 0.0f;
    guarded = false;
    if (position < 0 || static_cast<size_t>(position) >= kAttackTargetCount) return hkvVec3(0.0f, 0.0f, 0.0f);
    const auto at = static_cast<size_t>(position);
    hkvVec3 v = CalcPushVector(attacker, target, trigger, hitPoint, yaw);
    const bool flying = IsFlyingReaction(g_bAttackTargetReactionType[at]);
    if (!flying)
    {
        v.x += target.GetPosition().x;
        v.y += target.GetPosition().y;
    }
    if (trigger.m_nHitLevel == 0 && trigger.m_fPushDistance <= 0.0f && trigger.m_fLiftHeight <= 0.0f)
        v = hkvVec3(0.0f, 0.0f, 0.0f);
    if (flying) speed = trigger.m_fFlySpeed > 0.0f ? trigger.m_fFlySpeed : std::sqrt(v.x * v.x + v.y * v.y);
    if (trigger.m_bGuardCheck == 1 && target.HitState().IsGuardingAgainst(attacker))
    {
        guarded = true;
        g_nAttackTargetDamage[at] = 0;
        g_nAttackTargetAttrDamage[at] = 0;
    }
    g_vAttackTargetExtraMove[at] = v;
    g_fAttackTargetFlySpeed[at] = speed;
    // The push marks no damage flag: the hit record's value 8 is the counter, which would turn every pushed hit
    // of the local simulation into a counter and take its reaction away.
    g_byDefenceType[at] = target.GetDefenseType();
    g_fCurSuperArmorGage[at] = target.GetCurSuperArmorGage();
    if (g_byDefenceType[at] != CMoverEx::kDefenceTypeSuperArmour || target.GetMaxSuperArmorGage() <= 0.0f ||
        target.GetCurSuperArmorGage() <= 0.0f)
        return v;
    const tb_Skill* row = FindSkillRow(skillId);
    float gauge = target.GetCurSuperArmorGage();
    if (hitType == 3 || hitType == 4)
    {
        // A grab or a throw breaks the armour, unless the skill is one that never breaks it.
        if (!row || row->skillKind != kSkillKindKeepsArmour) gauge = 0.0f;
        g_byDefenceType[at] = 0;
    }
    else if (row)
    {
        const CMover::SkillOption* option = attacker.GetSkillOption();
        const float value = option && option->kind == kSkillOptionSuperArmour ? option->value : row->superArmorValue;
        gauge -= attacker.CalcSuperArmorDamage(target, value, *row, trigger.m_fDamageRate, 1.0f);
        if (gauge <= 0.0f)
        {
            gauge = 0.0f;
            g_byDefenceType[at] = 0;
        }
    }
    g_fCurSuperArmorGage[at] = gauge;
    return v;
}

// Without a server the local player's own counter stance decides whether a hit on it is countered (online the
// server marks the hit); the hit reaction then plays the counter instead of the hit.
void CMySkillList::MarkCounteredHit(const CMoverEx& attacker, CMoverEx& target, HitResult& hit)
{
    if (!IsLocalSimulation() || !target.IsMyPlayer()) return;
    target.SetHitID(attacker.GetID());
    if (target.CounterStance().TryCounterAttack()) hit.byDamageFlag |= HitResult::kFlagCounter;
}

void CMySkillList::ApplyHitResult(CMoverEx& attacker, CMoverEx& target, const AttackJudgmentTrigger& trigger,
                                  const hkvVec3& hitPoint, float yaw, int32_t position, bool show)
{
    if (position < 0 || static_cast<size_t>(position) >= kAttackTargetCount) return;
    const auto at = static_cast<size_t>(position);
    const int32_t damage = g_nAttackTargetDamage[at];
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && damage > 0)
    {
        const std::u16string text = HitLogText(damage, g_nAttackTargetAttrDamage[at], g_bAttackTargetDamageFlag[at]);
        if (attacker.GetType() == TYPE_OBJ_PLAYER && attacker.IsMyPlayer())
            chat->ReceiveSystemMessage(kChatOutgoingDamage, kChatOutgoingCategory, text);
        if (target.GetType() == TYPE_OBJ_PLAYER && target.IsMyPlayer())
            chat->ReceiveSystemMessage(kChatIncomingDamage, kChatIncomingCategory, text);
    }
    uint8_t hitType = static_cast<uint8_t>(trigger.m_nHitLevel);
    if (target.GetType() == TYPE_OBJ_PLAYER && trigger.m_aByte[4]) hitType = 3;
    if (attacker.IsStatus(OBJ_STATUS_BUFF_2)) hitType = 4;
    if (IsLocalSimulation())
    {
        float speed = 0.0f;
        bool guarded = false;
        CalcHitPush(attacker, target, trigger, hitPoint, yaw, position, speed, guarded,
                    static_cast<int32_t>(attacker.GetCurSkillTableIdx()), hitType);
    }
    else
        yaw = CalcPushYaw(attacker, target, trigger, yaw);
    target.SetReactionRate(1.0f);
    if (trigger.m_nJudgmentType != 0 && trigger.m_nPushDirMode == 2)
    {
        const hkvVec3 away = target.GetPosition() - hitPoint;
        yaw = CMover::GetYawFromVector(hkvVec3(away.x, away.y, 0.0f));
    }
    HitResult hit;
    hit.dwAttackerID = attacker.GetID();
    hit.byReactionType = g_bAttackTargetReactionType[at];
    hit.byHitGrade = hitType;
    hit.byDamageFlag = g_bAttackTargetDamageFlag[at];
    // A guarded hit has lost its damage by now.
    hit.nDamage = g_nAttackTargetDamage[at];
    hit.nAttrDamage = g_nAttackTargetAttrDamage[at];
    hit.fHitYaw = yaw;
    const hkvVec3& push = g_vAttackTargetExtraMove[at];
    hit.vExtraMove[0] = push.x;
    hit.vExtraMove[1] = push.y;
    hit.vExtraMove[2] = push.z;
    hit.dwBattleMaterialID = static_cast<uint32_t>(AttackJudgmentFields::BattleMaterial(trigger));
    hit.byReactionPower = static_cast<uint8_t>(trigger.m_aValue[21] & 0xFF);
    // The hit particle takes the trigger's extra value and rotation.
    hit.nEffectExtra = trigger.m_aByte[1];
    hit.fEffectRotation = static_cast<float>(trigger.m_aValue[0]);
    // A projectile strikes about the middle of the body, a little above or below.
    hit.fHitHeight = AttackJudgmentFields::IsProjectile(trigger)
                         ? RandomFloatRange(-20.0f, 20.0f) + target.GetHavokCapsuleHeight() * 0.5f
                         : trigger.m_fScopeHeight * 0.5f + trigger.m_vScopeOffset.z;
    hit.fFlySpeed = g_fAttackTargetFlySpeed[at];
    hit.byDefenceType = g_byDefenceType[at];
    hit.fCurSuperArmorGage = g_fCurSuperArmorGage[at];
    hit.fShownDamage = static_cast<float>(hit.nDamage);
    hit.byHitPart = g_byAttackTargetHitPart[at];
    MarkCounteredHit(attacker, target, hit);
    if (!push.isZero()) target.SetDamageMove(1);
    // A hit that breaks the super armour or meets a guard is always shown; an unshown one still plays its
    // effect unless the effects are kept to a minimum.
    const bool broken = target.GetCurSuperArmorGage() > 0.0f && hit.fCurSuperArmorGage <= 0.0f &&
                        target.GetDefenseType() == CMoverEx::kDefenceTypeSuperArmour;
    const bool blocked = target.GetDefenseType() == 1 && (hitType == 2 || hitType == 4);
    const bool shown = show || broken || blocked || target.IsMyPlayer();
    const CGeneral* general = CGeneral::GetInstance();
    target.ReceiveHit(hit, shown || !general || general->m_iMinimumEffect == 0);
    target.DamageReaction(hit);
    if (!target.IsExtraMoving()) target.SetDamageMove(0);
}

bool CMySkillList::IsBuffLanding(int32_t chance, float resist, int32_t roll)
{
    if (chance <= 0) return true;
    return roll < static_cast<int32_t>(static_cast<float>(chance) - resist);
}
