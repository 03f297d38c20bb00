// A record summon's damage frame: the hits its attack judgment put into the attack-target arrays land for its
// owner, each after the judgment's hit time, with the hit sound, the slow-downs and the summon's freeze.
#include "GameClient/GameObject/World/CAkashicObject.h"

#include "GameClient/Action/AttackJudgmentFields.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/DamageFrameSupport.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <algorithm>

namespace
{
// Skills of this kind hit without showing or applying anything on their targets here.
constexpr uint8_t kSkillKindNoHits = 4;
} // namespace

// Looks the owner up by id on each call instead of keeping a pointer, so a character that has left
// the object manager gives null rather than a dangling address. An object that is not a CMoverEx
// gives null as well.
CMoverEx* CAkashicObject::FindOwner() const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(Summons().GetRecordCardHolderID())) : nullptr;
}

bool CAkashicObject::HasActionData() const
{
    const auto* detector = GetComponentOfType<AnimationTriggerDetectorComponent>();
    return detector && !detector->GetActionDataName().empty();
}

void CAkashicObject::ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count,
                                           const hkvVec3& position, float yaw, int32_t, uint8_t)
{
    CMoverEx* owner = FindOwner();
    if (!HasActionData() || !owner) return;
    // An id of 0 or less skips the lookup. The missing row is not an error: further down, hits
    // without a row are shown like those of an ordinary skill.
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))
                                      : nullptr;
    const AttackJudgmentTrigger* event = DamageFrame::FindOwnAttackJudgment(*this, eventIndex);
    if (!event)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ApplySkillDamageFrame>> Not found action event. (%d)", eventIndex);
        return;
    }
    const bool projectile = AttackJudgmentFields::IsProjectile(*event);
    // Seconds left until the judgment's start, measured from the current place in the sequence.
    // With a start of 0.8, a position of 0.25 and a length of 2.0, the delay is 0.8 - 0.5 = 0.3;
    // at position 0.5 it would be -0.2 and is raised to 0. Projectiles do not wait.
    const float delay =
        projectile ? 0.0f : std::max(0.0f, event->m_fStart - GetCurrentSequencePosition() * GetCurrentSequenceLength());
    const bool strong = DamageFrame::AnyStrongHit(count);
    const bool hitsShown = !row || row->skillKind != kSkillKindNoHits;
    // Taken before Restart runs at the end of this method, so the elapsed test sees the state from
    // before this damage frame.
    const bool effectsDue = IsElapsed() || projectile;
    const CGeneral* general = CGeneral::GetInstance();
    const bool minimal = general && general->m_iMinimumEffect != 0;
    const int32_t effectCount = RandomEffectCountByParticleOption();
    // Needs no null test: the owner above could only be found through this manager.
    CObjectMng* objects = CObjectMng::GetInstance();
    const float now = Vision::GetTimer()->GetTime();
    int32_t hits = 0;
    // Bounded by the array size as well as by the count, so a larger count cannot read past the
    // target ids.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < kAttackTargetCount; ++i)
    {
        auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i]));
        if (!target) continue;
        ++hits;
        // One hit sound per moment: only the first slot may queue it, and only if no damage frame
        // of this summon has already run at the same timer value.
        if (i == 0 && m_fLastDamageFrameTime != now)
            target->AddActionBuffer(DamageFrame::HitSoundEntry(*event, *this, strong, delay));
        // The last argument limits the effects, not the hits. With minimum effects on, only slot 0
        // shows them; otherwise slots 0 up to and including effectCount do, so a count of 2 covers
        // three slots.
        if (hitsShown)
            CMySkillList::GetInstance().ApplyHitResult(*owner, *target, *event, position, yaw, i,
                                                       effectsDue && (!minimal || i == 0) && i <= effectCount);
        DamageFrame::SlowTarget(*event, *target);
    }
    // Stamped even when no target was found, so a second judgment at the same timer value stays
    // silent.
    m_fLastDamageFrameTime = now;
    Restart();
    const float freeze = AttackJudgmentFields::AttackerSlowTime(*event);
    // The summon freezes only if at least one id led to a living entry in the object manager; a
    // miss leaves its pace alone.
    if (hits > 0 && freeze > 0.0f) SlowTime().SetSlowTime(freeze);
}

void CAkashicObject::ActionProcess(int16_t eventIndex)
{
    const tb_Skill* row = CurrentAction().GetCurAction();
    CMoverEx* owner = FindOwner();
    if (!HasActionData() || !row || !owner) return;
    // Numbered as the summon's damage frame numbers its judgments.
    const AttackJudgmentTrigger* found = DamageFrame::FindOwnAttackJudgment(*this, eventIndex);
    if (!found) return;
    const AttackJudgmentTrigger& event = *found;
    CMySkillList& skills = CMySkillList::GetInstance();
    uint8_t count = 0;
    if (!IsLocalSimulation())
    {
        // Online, the count filled in here is dropped: no damage is worked out and no damage frame
        // is started from this branch.
        if (CurrentAction().IsAttackJudgmentEnabled(event)) skills.ProcessSkillTargets(*this, &event, row, count);
        return;
    }
    // The target arrays are shared globals, so ids left from an earlier judgment must be gone
    // before this one fills them.
    CMySkillList::ClearAttackTargetArrays();
    // Any result other than 0 ends the event before a hit lands.
    if (skills.ProcessSkillTargets(*this, &event, row, count) != 0) return;
    HitJudgedTargets(*owner, *row, event, eventIndex, count, GetPosition());
}

void CAkashicObject::ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position)
{
    const tb_Skill* row = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    CMoverEx* owner = FindOwner();
    // The trigger's kind has to be tested before the static_cast below, which checks nothing
    // itself.
    if (!row || !owner || !IsLocalSimulation() || !trigger || trigger->m_eKind != eTRIGGER_ATTACK_JUDGMENT) return;
    const auto& event = static_cast<const AttackJudgmentTrigger&>(*trigger);
    CMySkillList::ClearAttackTargetArrays();
    uint8_t count = 0;
    if (CMySkillList::GetInstance().ProcessAttackJudgment(*this, position, event, row, count) != 0) return;
    // Passes the trigger's own index, by which ApplySkillDamageFrame looks the judgment up again,
    // and the given position as the origin instead of the summon's.
    HitJudgedTargets(*owner, *row, event, event.m_nIndex, count, position);
}

void CAkashicObject::HitJudgedTargets(CMoverEx& owner, const tb_Skill& row, const AttackJudgmentTrigger& event,
                                      int32_t eventIndex, uint8_t count, const hkvVec3& origin)
{
    // Also guards the read of slot 0 below, which holds no target of this judgment when the count
    // is 0.
    if (count == 0) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (event.m_fDamageRate > 0.0f)
    {
        for (uint8_t i = 0; i < count; ++i)
            if (auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])))
                owner.CalcHitDamage(*target, i, row, event.m_fDamageRate, 1.0f);
        // Set only for judgments that deal damage; one with a rate of 0 leaves the summon's
        // current target unchanged.
        SetTargetID(g_dwAttackTarget[0]);
    }
    // Adds the number of judged targets, whether or not each id still leads to a mover.
    if (owner.IsMyPlayer() && IsComboCard()) owner.Cast().AddToComboCount(count);
    ApplySkillDamageFrame(static_cast<int32_t>(row.id), eventIndex, count, origin, GetYaw(), 0, kNoFinalHit);
    // The buff rolls come after the damage frame, and an id of 0 or less means the judgment
    // carries no buff.
    if (event.m_nHitBuffId <= 0) return;
    for (uint8_t i = 0; i < count; ++i)
        if (auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i])))
            CMySkillList::CalcBuffResist(*target, static_cast<uint16_t>(event.m_nHitBuffId), GetID());
}
