// The targeting of the local player: a marking skill marks the enemies the screen centre passes over and tells
// the server their ids; an aimed skill shows its marker on the ground point under the aim; the cross-hair shows
// whether it aims at a monster the attack reaches.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

namespace
{
constexpr float kScreenRayLength = 2000.0f;
constexpr const char* kTargetPointMarker = "FXs/Character/PC_B/EF_PC_B_B_Skill_SoulViper_01_marker_00.vpfx";
constexpr uint32_t kMarkerVisibility = 32;
constexpr int32_t kCrossHairOnTarget = 5;

// The ray from the camera through the screen centre, its hits nearest first; false when it hits nothing.
bool CastThroughScreenCenter(vHavokRaycast& ray)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    float x = 0.0f;
    float y = 0.0f;
    GetScreenCenter(x, y);
    hkvVec3 direction;
    if (!camera || !context->GetTraceDirFromScreenPos(x, y, direction, kScreenRayLength)) return false;
    ray.m_vStart = camera->GetPosition();
    ray.m_vEnd = ray.m_vStart + direction;
    return vHavokPhysicsModule::GetInstance().PerformRaycast(ray) > 0;
}

// The mover nearest along the ray through the screen centre; null when the ray hits nothing else first.
CMoverEx* MoverUnderScreenCenter()
{
    vHavokRaycast ray;
    return CastThroughScreenCenter(ray) ? dynamic_cast<CMoverEx*>(ray.m_hits[0].entity) : nullptr;
}

// A monster the aim can take: alive, seen, targetable and outside the safe areas.
bool IsAimableMonster(const CMonster& monster)
{
    return !monster.IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH | OBJ_STATUS_INVISIBLE) && monster.HasTargetableRow() &&
           !VGamePlugInSceneManager::GetInstance().IsInsideEventBox(VEventBox::kSafeArea, monster.GetPosition());
}

// An aimed skill's marker sits on the ground point under the aim while the skill charges, and goes after.
void PlaceTargetPointMarker(VSmartPtr<VisParticleEffect_cl>& marker, bool aiming)
{
    if (!aiming)
    {
        if (VisParticleEffect_cl* shown = marker.GetPtr()) shown->SetFinished();
        marker = nullptr;
        return;
    }
    const hkvVec3 point = CMySkillList::GetInstance().PickGroundTarget();
    if (VisParticleEffect_cl* shown = marker.GetPtr())
    {
        shown->SetPosition(point);
        return;
    }
    VisParticleEffect_cl* created = CreateParticleEffect(kTargetPointMarker, point, hkvVec3(0.0f, 0.0f, -1.0f));
    if (!created) return;
    created->SetObjectFlags(created->GetObjectFlags() | kMarkerVisibility);
    marker = created;
}
} // namespace

// A marking skill marks enemies under the screen centre until its time runs out or (in charge phase 2) its
// count is reached, and then tells the server the marked ids.
void CMyPlayer::StartTargetMarking(const tb_Skill& skill)
{
    m_marking.Start(static_cast<float>(skill.holdTime) * 0.001f, skill.maxTarget, skill.minRange, skill.maxRange);
    if (SkillGageUI_cl* gauge = FindDialog<SkillGageUI_cl>()) gauge->ShowSkillGage(m_marking.GetTimeLeft());
}

void CMyPlayer::UpdateTargetMarking(float dt)
{
    if (!m_marking.IsRunning()) return;
    if (m_marking.Run(dt))
    {
        FinishTargetMarking();
        return;
    }
    if (!m_marking.IsFull())
    {
        CMoverEx* target = MoverUnderScreenCenter();
        if (target && IsEnemy(target) && m_marking.Mark(target->GetID(), GetDistanceTo(target->GetPosition())))
            target->TargetMarks().SetMultiTargetMarker(true);
        if (!m_marking.IsFull()) return;
    }
    if (CurrentAction().GetStage() == 2) FinishTargetMarking();
}

void CMyPlayer::FinishTargetMarking()
{
    if (SkillGageUI_cl* gauge = FindDialog<SkillGageUI_cl>()) gauge->SetSkillGageDelete();
    m_marking.Stop();
    if (m_marking.GetMarked().empty())
        CurrentAction().SetStage(1);
    else
        Charge().SetHeld(1);
    ClearMotion();
    std::vector<int32_t> ids;
    ids.reserve(m_marking.GetMarked().size());
    for (const uint32_t id : m_marking.GetMarked())
        ids.push_back(static_cast<int32_t>(id));
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB54(ids);
}

// A marking skill that ends or is cancelled takes its markers and its list of marked ids with it.
// A marking skill's marks end with it: its gauge goes, every marked object loses its marker and the next marking
// starts from an empty list.
void CMyPlayer::ClearMarkedTargets(const tb_Skill& ended)
{
    if (Divergence().GetActionType(&ended) != LocalPlayerMarking::kMarkingActionType) return;
    if (SkillGageUI_cl* gauge = FindDialog<SkillGageUI_cl>()) gauge->SetSkillGageDelete();
    for (const uint32_t id : m_marking.GetMarked())
        if (CMoverEx* marked = CObjectMng::FindMover(id)) marked->TargetMarks().SetMultiTargetMarker(false);
    m_marking.Clear();
}

// The ground point of an aimed skill: its marker effect follows the ground under the aim while the skill
// charges, and the HUD cross-hair shows whether an enemy is aimed at.
// The marker reads the skill's own action type: a transformation that turns the skill into another kind does
// not move the marker.
void CMyPlayer::UpdateSkillTargetPoint()
{
    const bool aiming = CurrentAction().GetCurAction() &&
                        CurrentAction().GetCurAction()->actionType == CharacterAction::kActionTypeAimed &&
                        CurrentAction().IsHoldOrRelease();
    PlaceTargetPointMarker(m_skillTargetPoint.Marker(), aiming);
    const int32_t aimed = CheckAimTarget() ? 1 : 0;
    if (!m_aimCheck.ChangeCrossHair(aimed)) return;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetCrossHairType(aimed ? kCrossHairOnTarget : 0);
}

// Whether the screen centre aims at a monster that the current (or the next default) attack reaches; asked
// again at most every 0.05 s.
bool CMyPlayer::CheckAimTarget()
{
    const float now = Vision::GetTimer()->GetTime();
    if (m_aimCheck.IsAnswerFresh(now)) return m_aimCheck.GetAnswer();
    m_aimCheck.Begin(now);
    const tb_Skill* row = CurrentAction().GetCurAction();
    if (!row)
    {
        const int32_t key = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kDefaultAttack);
        uint8_t step = m_attackInput.GetComboStep();
        uint8_t kind = m_attackInput.GetAttackKind(key);
        const uint32_t skillId =
            m_attackInput.GetNextAttackSkillId(key, step, kind, m_attackInput.IsAirAttackVariant(kind));
        row = skillId != 0 ? GameTableManager::GetInstance()->FindSkill(skillId) : nullptr;
    }
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    if (!row || !camera) return false;
    const auto nearDistance = static_cast<float>(row->minRange);
    const auto farDistance = static_cast<float>(row->maxRange);
    vHavokRaycast ray;
    if (!CastThroughScreenCenter(ray)) return false;
    const hkvVec3 reachFrom = GetPosition() + camera->GetDirection() * nearDistance;
    bool aimed = false;
    for (int32_t i = 0; i < ray.GetStoredHitCount() && !aimed; ++i)
    {
        const auto* monster = dynamic_cast<const CMonster*>(ray.m_hits[static_cast<size_t>(i)].entity);
        aimed = monster && IsAimableMonster(*monster) &&
                CharacterActionArea::IsWithinRange2D(reachFrom, farDistance - nearDistance, monster);
    }
    m_aimCheck.SetAnswer(aimed);
    return aimed;
}
