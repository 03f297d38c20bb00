// The death carried out: the character lets go of what it is linked to, plays its death motion, tells the log
// and the scene script once, and starts the timer after which the think step removes it.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/UI/Map/CMapDataManager.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"

namespace
{
// Engine object flag of characters whose death the scene script directs.
constexpr uint32_t kDeathDirectedFlag = 0x200000;
} // namespace

// Returns 0 for a repeated call and for the die types that end early; otherwise the result is
// OnAfterRealDie's. Die sets only OBJ_STATUS_DIE and does not call this for a character knocked
// down short of the raise phase, so the two statuses can be apart.
int32_t CMoverEx::RealDie(MotionType motion)
{
    if (IsStatus(OBJ_STATUS_DEATH)) return 0;
    if (m_grab.IsInGrab()) m_grab.ReleaseAttachToAttacker();
    m_summons.FadeOutSummons(true);
    CMapDataManager::GetInstance().RemoveMapIcon(*this);
    if (m_death.GetDieType() == CharacterDeath::kNoReaction) RemoveOverheadMarkers();
    CMySkillList::GetInstance().ForgetMover(this);
    m_stance.SetBattlePose(1);
    SetCollisionEnable(0);
    m_bCollisionOff = 0;
    ClearExtraMoving();
    m_bDieFadeFlag = 1;
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (particles && GetType() == TYPE_OBJ_PLAYER) particles->NotifyEntityDied();
    // Must come before the fade times below, which read the length of the animation then current.
    // A motion already playing is not restarted.
    if (!m_death.KeepsMotion() && motion != eMotion_None && motion != m_sMotion) ChangeMotion(motion, 1, 1);
    if (particles) particles->ClearAlwaysContainerData(0);
    CDebugLog::GetInstance()->ShowLog(1, "RealDie>>> ID : %d / Anim : %d", static_cast<int32_t>(GetID()), motion);
    // Set before OnRealDie, so that OnDeath and the scene script find the character dead and a
    // nested RealDie returns at the top.
    SetStatus(OBJ_STATUS_DEATH);
    OnRealDie();
    if (m_death.GetDieType() == CharacterDeath::kByAnimation)
    {
        // Exactly the animation's length, without the extra second used below, and OnAfterRealDie
        // is skipped.
        m_fDieFadeTime = GetCurrentAnimationLength();
        return 0;
    }
    if (m_death.GetDieType() == CharacterDeath::kNoReaction || m_death.GetDieType() == CharacterDeath::kAfterReaction)
        return 0;
    // Destruction goes first, even over a positive m_fDeathFadeLimit: 2.0 gives 2.1. Without it, a
    // positive limit leaves the fade time untouched here.
    if (const auto* destruction = GetComponentOfType<VDestructionComponent>())
        m_fDieFadeTime = destruction->GetDestructionTime() + 0.1f;
    else if (m_fDeathFadeLimit <= 0.0f)
    {
        // An animation of 1.5 gives 2.5 on both branches; only non-players go through
        // SetDieFadeTime.
        if (GetType() == TYPE_OBJ_PLAYER)
            m_fDieFadeTime = GetCurrentAnimationLength() + 1.0f;
        else
            SetDieFadeTime(GetCurrentAnimationLength() + 1.0f);
    }
    return OnAfterRealDie();
}

void CMoverEx::OnRealDie()
{
    // This mark, kept apart from OBJ_STATUS_DEATH, guards both OnDeath and the script call.
    if (!m_death.MarkRealDieSent()) return;
    OnDeath();
    // Either the component or the object flag is enough to go on to the script.
    if (!GetComponentOfType<VDirectingOfEntityComponent>() && (GetObjectFlags() & kDeathDirectedFlag) == 0) return;
    IVScriptManager* scripts = Vision::GetScriptManager();
    VScriptInstance* scene = scripts ? scripts->GetSceneScript() : nullptr;
    if (!scene || !scene->HasFunction("OnRealDie")) return;
    scene->ExecuteFunctionArg("OnRealDie", "o", {static_cast<VTypedObject*>(this)});
    CDebugLog::GetInstance()->ShowLog(1, "RealDie>>> DieDirecting ID : %d, lua execute OnRealDie()",
                                      static_cast<int32_t>(GetID()));
}

void CMoverEx::RemoveOverheadMarkers()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (m_targetMarks.GetTargetingMark()) panel->Targeting().RemoveTargeting(GetID());
    if (!m_targetMarks.GetAutoTargetMarker()) return;
    int32_t x = 0;
    int32_t y = 0;
    // Removing the auto-target marker takes a projected point, so it is requested only when the
    // projection succeeds; the targeting mark needs just the ID.
    if (CharacterTargetMarks::ProjectMarkerPoint(*this, x, y)) panel->Targeting().RemoveMonsterAutoTargeting(GetID(), x, y);
}
