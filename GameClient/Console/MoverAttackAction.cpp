/*
 * Lets the local player strike the nearest live monster by building the hit by hand. The damage
 * calculation leaves its result in global arrays, which Do copies into a HitResult, then hands to
 * the target and logs. The optional arguments are positional, namely power, part, reaction and
 * lift, so a later one can only be given together with those before it.
 */
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Console/MoverAttackAction.h"

#include "GameClient/Action/AttackRecord.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>

namespace
{
constexpr float kReach = 1000.0f;
constexpr float kDefaultPower = 50.0f;

// Compares squared lengths, which saves the square root and keeps the same order. The limit starts
// at 1000 * 1000 = 1000000; a monster 600 away (360000) lowers it, and one 800 away (640000) is
// then passed over. A monster at exactly 1000 still counts, and of two equally near the later one
// wins. Returns null when none is in reach.
CMonster* NearestLiveMonster(const CObjectMng& objects, const hkvVec3& from)
{
    CMonster* nearest = nullptr;
    float best = kReach * kReach;
    for (const auto& [id, monster] : objects.GetMonsters())
    {
        if (!monster || monster->IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH)) continue;
        const float distance = (monster->GetPosition() - from).getLengthSquared();
        if (distance <= best) best = distance, nearest = monster.GetPtr();
    }
    return nearest;
}
} // namespace

bool MoverAttackAction::Do(const VArgList& args)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* attacker = LocalPlayerView::Player();
    CMonster* target = attacker ? NearestLiveMonster(*objects, attacker->GetPosition()) : nullptr;
    if (!target)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MoverAttack>> no target");
        return true;
    }
    AttackRecord attack;
    // The default applies only when the argument is left out; text that is not a number gives a
    // power of 0.
    attack.flatPower1 = args.GetCount() > 0 ? static_cast<float>(std::atof(args.GetText(0).c_str())) : kDefaultPower;
    // Slot 0 is cleared before the calculation and read after it, so that a value left from an
    // earlier attack cannot pass for this blow's damage.
    g_nAttackTargetDamage[0] = 0;
    g_bAttackTargetDamageFlag[0] = 0;
    attacker->CalcTargetDamage(*target, 0, attack, 1.0f, 1.0f);
    HitResult hit;
    hit.dwAttackerID = attacker->GetID();
    hit.byReactionType = HitResult::kReactLight;
    hit.byHitGrade = 1;
    hit.nDamage = g_nAttackTargetDamage[0];
    hit.fShownDamage = static_cast<float>(hit.nDamage);
    // A second argument aims the blow at the body part of that flag (a breakable part takes it).
    if (args.GetCount() > 1) hit.byHitPart = static_cast<uint8_t>(std::atoi(args.GetText(1).c_str()));
    // A third gives the blow's reaction (3 slams, 4 knocks down; HitResult's reaction types) and a fourth the
    // height it lifts the target by (a knock-down without one is a light hit).
    if (args.GetCount() > 2) hit.byReactionType = static_cast<uint8_t>(std::atoi(args.GetText(2).c_str()));
    if (args.GetCount() > 3) hit.vExtraMove[2] = static_cast<float>(std::atof(args.GetText(3).c_str()));
    // Points from the target to the attacker; the half turn added below reverses it into the
    // direction the blow travels, so a yaw of 30 becomes 210.
    const hkvVec3 towards = attacker->GetPosition() - target->GetPosition();
    hit.fHitYaw = CMover::GetYawFromVector(towards) + 180.0f;
    // The hit must be complete by now, as both calls take the same HitResult. The log comes after
    // them, so its hp is the value once the blow has been received.
    target->ReceiveHit(hit, true);
    target->DamageReaction(hit);
    CDebugLog::GetInstance()->ShowLog(0, "MoverAttack>> target(%u) damage(%d) hp(%d/%d) table(%d)", target->GetID(),
                                      hit.nDamage, target->Stats().GetHPValue(),
                                      static_cast<int32_t>(target->GetMaxHP()), target->GetTableID());
    return true;
}
