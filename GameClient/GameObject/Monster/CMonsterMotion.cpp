// The monster's own motion rules: which changes its breaks and locks refuse, what follows a part-break or a
// phase-transition motion, how it stops and where its skill is aimed.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/TextConvert.h"

#include <string>
#include <utility>

namespace
{
constexpr float kGazeHoldAfterStop = 0.2f;
constexpr uint32_t kTransparencyFlag = 8;
constexpr float kReappearTime = 0.1f;
constexpr uint16_t kBattleStartEffect = 100;
// A sequence this far through counts as ended, whatever time its action asked for.
constexpr float kSequenceEnded = 0.99f;

bool IsLightHitMotion(MotionType motion)
{
    return motion >= eMotion_DamageL && motion <= eMotion_JumpAirHit;
}

} // namespace

void CMonster::ChangeMotion(MotionType motion, int32_t reset, int32_t mode)
{
    // A see-through monster comes back into full view with its next motion.
    if (!IsStatus(OBJ_STATUS_DEATH) && GetShaderFlagValue(kTransparencyFlag) == 1 && !Fade().IsBodyFadeRunning())
        Fade().SetAlphaFade(GetAlpha(), 1.0f, kReappearTime, 0);
    if (Stats().GetHP() > 0.0f)
    {
        if (m_bMotionLocked) return;
        if (mode == 1)
        {
            const bool breaking = SuperArmorBreak().IsRunning();
            if (breaking && !IsSABreakMotionType(motion)) return;
            // The end of a super-armour break is not cut short by a hit.
            if (m_sMotion == eMotion_SABreakEnd && IsLightHitMotion(motion)) return;
        }
    }
    CMoverEx::ChangeMotion(motion, reset, mode);
    if (motion == eMotion_NormalToBattle && IsBattleStartShown()) AttachResVFX(kBattleStartEffect);
}

// A hostile monster going into battle from the plain stand shows it, unless it cannot die, is of kind 6 or is of a
// reaction class that never takes part in fights (4 and 5).
bool CMonster::IsBattleStartShown() const
{
    if (!m_pRow || m_pRow->standAnimationSet != 0 || IsUndying() || IsKind6()) return false;
    const uint8_t reactionClass = GetReactionClass();
    if (reactionClass == 4 || reactionClass == 5) return false;
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* player = objects ? objects->GetMoverObject(objects->GetMyPlayerID()) : nullptr;
    return player && IsEnemy(player);
}

void CMonster::ClearMotion()
{
    if (IsStatus(OBJ_STATUS_DEATH) && !Death().ReactsWhileDying()) return;
    // A monster's entrance sequence plays to its end untouched.
    if (OS::LowerCase(GetAnimName(GetCurrentAnimKey())).find("login") != std::string::npos) return;
    if (m_bMotionLocked)
    {
        m_bMotionLocked = 0;
        SetInvincibleActor(0);
    }
    const bool waiting =
        Vision::GetTimer()->GetTime() < CurrentAction().GetEndTime() && m_fAnimProgress < kSequenceEnded;
    if (BreakableParts().IsBreakMotionPlaying())
    {
        // The broken body replaces the monster here only in the local simulation; else the server sends it.
        if (waiting || !IsLocalSimulation()) return;
        if (CObjectMng* objects = CObjectMng::GetInstance()) objects->QueueMonsterChange(GetID());
        BreakableParts().EndBreakMotion();
        return;
    }
    if (Phase().HasPendingActionData() && IsPhaseTransitionMotion(m_sMotion))
    {
        if (waiting) return;
        const MotionType next = GetNextMotion();
        if (next == eMotion_None) return;
        ChangeMotion(next, 1, 1);
        LoadActionData(Phase().TakePendingActionData());
        ChangeMotion(next, 1, 1);
        return;
    }
    CMoverEx::ClearMotion();
}

void CMonster::StopMoving()
{
    MoveingValueClear();
    SetCollisionEnable(1);
    if (Stance().GetGazeMode()) m_fGazeHoldTime = kGazeHoldAfterStop;
}

hkvVec3 CMonster::GetSkillDestPos() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target = m_pAi && objects ? objects->GetMoverObject(GetTargetID()) : nullptr;
    if (!target) return hkvVec3();
    return target->GetPosition() + m_pAi->GetReservedOffset();
}

