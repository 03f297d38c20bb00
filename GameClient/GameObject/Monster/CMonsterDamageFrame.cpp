// A monster's damage frame: the hits its skill's attack judgment put into the attack-target arrays shown on their
// targets, each after the judgment's hit time, with the hit sound, the slow-downs, a grab of the player hit, the
// monster's freeze and the battle music when it strikes the local player or a party member near it.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/DamageFrameSupport.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <algorithm>

namespace
{
// A monster of this movement type turns each hit towards its target.
constexpr uint8_t kTurningMovement = 2;

// A grabbing judgment takes a player hit by a monster that holds nobody; the player, once held, is stunned.
void GrabPlayer(CMonster& monster, const AttackJudgmentTrigger& event, CMoverEx& target)
{
    // A monster holds one victim at a time, so with several players hit only the first that is
    // successfully attached is held.
    if (!AttackJudgmentFields::IsGrab(event) || target.GetType() != TYPE_OBJ_PLAYER || monster.Grab().GetAttachVictim())
        return;
    CharacterGrab::GrabInfo grab;
    grab.bone = AttackJudgmentFields::GrabBone(event);
    target.Grab().AttachToAttacker(&monster, &grab);
    // The attachment is confirmed by reading the victim back; a player who was not attached is not
    // stunned.
    if (monster.Grab().GetAttachVictim() == &target) target.ChangeMotion(eMotion_Stun, 1, 1);
}
} // namespace

// Works on the first count entries of the shared attack-target arrays, which the judgment must
// have filled beforehand. The skill, the judgment and the local player are all looked up first, so
// a failure there returns before any target or the monster itself is changed.
void CMonster::ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position,
                                     float yaw, int32_t, uint8_t)
{
    CDebugLog* log = CDebugLog::GetInstance();
    // Ids of 0 and below name no skill and are stopped before the unsigned cast.
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))
                                      : nullptr;
    if (!row)
    {
        log->ShowLog(1, "ApplySkillDamageFrame>> Not found skill table. (%d)", skillId);
        return;
    }
    const AttackJudgmentTrigger* event = DamageFrame::FindOwnAttackJudgment(*this, eventIndex);
    if (!event)
    {
        log->ShowLog(1, "ApplySkillDamageFrame>> Not found action event. (%d)", eventIndex);
        return;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetMyPlayer())
    {
        log->ShowLog(1, "ApplySkillDamageFrame>> No Myplayer!!");
        return;
    }
    const bool projectile = AttackJudgmentFields::IsProjectile(*event);
    // The time left until the judgment's hit moment. With a start of 0.8, a sequence 2.0 long and
    // a position of 0.25, 0.5 has played and 0.3 remains. A moment already past gives 0, and a
    // projectile does not wait.
    const float delay =
        projectile ? 0.0f : std::max(0.0f, event->m_fStart - GetCurrentSequencePosition() * GetCurrentSequenceLength());
    const bool strong = DamageFrame::AnyStrongHit(count);
    const int32_t effectCount = RandomEffectCountByParticleOption();
    const bool retargets = IsSkillRetargeting(row->skillKind);
    const bool effectsDue = IsElapsed() || projectile;
    const CGeneral* general = CGeneral::GetInstance();
    const bool minimal = general && general->m_iMinimumEffect != 0;
    CircumstancesHandler& circumstances = GameWorldManager::GetInstance().GetCircumstancesHandler();
    const float now = Vision::GetTimer()->GetTime();
    bool battle = false;
    int32_t hits = 0;
    // The count comes from the caller, so the loop is also bounded by the size of the arrays.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < kAttackTargetCount; ++i)
    {
        auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i]));
        // An object that is gone is skipped, but i still advances, keeping it in step with the
        // target's slot in the arrays.
        if (!target) continue;
        ++hits;
        // One sound per frame time, carried by the first slot: a second damage frame at the same
        // time adds none.
        if (i == 0 && m_fLastDamageFrameTime != now)
            target->AddActionBuffer(DamageFrame::HitSoundEntry(*event, *this, strong, delay));
        // Only skill kinds that retarget show a hit result here; the slow-down, the grab and the
        // battle check below apply to every target found.
        if (retargets)
        {
            CMoverEx* attacker = this;
            // A summoned monster whose row says so has its hits credited to its owner. Direction,
            // slow-down and grab still go by the monster itself.
            if (m_pRow && m_pRow->ownerDamage == 1 && Summons().GetOwnerID() != kNoObjectID)
            {
                attacker = dynamic_cast<CMoverEx*>(objects->GetMoverObject(Summons().GetOwnerID()));
                if (!attacker)
                {
                    log->ShowLog(1, "ApplySkillDamageFrame>> Not found owner id = %d",
                                 static_cast<int32_t>(Summons().GetOwnerID()));
                    return;
                }
            }
            // For the turning type the yaw is worked out per target, from the monster towards it;
            // otherwise all targets share the yaw passed in.
            const float hitYaw = Movement().GetType() == kTurningMovement
                                     ? CMover::GetYawFromVector(target->GetPosition() - GetPosition())
                                     : yaw;
            // The last argument limits the effects. With an effectCount of 2, slots 0 to 2 show
            // them; under the minimum-effect option only slot 0 does. Neither shows any before the
            // effects are due.
            CMySkillList::GetInstance().ApplyHitResult(*attacker, *target, *event, position, hitYaw, i,
                                                       effectsDue && (!minimal || i == 0) && i <= effectCount);
        }
        DamageFrame::SlowTarget(*event, *target);
        GrabPlayer(*this, *event, *target);
        // Only noted in the loop, so that several players hit still report one battle hit.
        if (circumstances.IsEnabled() && target->GetType() == TYPE_OBJ_PLAYER &&
            DamageFrame::IsNearLocalPlayer(*target))
            battle = true;
    }
    // Written after the loop, because the sound test above compares against the previous frame's
    // time. It is written even if no target was found.
    m_fLastDamageFrameTime = now;
    Restart();
    if (battle) circumstances.OnBattleHit(this, CircumstancesHandler::kBattleMonsters);
    const float freeze = AttackJudgmentFields::AttackerSlowTime(*event);
    // The monster freezes only when at least one target still existed, so a miss does not slow it.
    if (hits > 0 && freeze > 0.0f) SlowTime().SetSlowTime(freeze);
}
