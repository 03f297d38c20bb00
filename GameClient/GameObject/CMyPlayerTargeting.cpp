// The targeting of two skill kinds of the local player: a marking skill marks the enemies the screen centre
// passes over and tells the server their ids; an aimed skill shows its marker on the ground point under the aim.
#include "GameClient/GameObject/CMyPlayer.h"

#include <algorithm>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GeneralServices.h"
#include "GameClient/System/ParticleEffects.h"
#include "GameClient/Table/SkillFields.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

namespace
{
// Reach of the marking ray in world units. It goes into the direction query, whose result is added
// to the camera position without further scaling, so the length has to be in the direction
// already.
constexpr float kMarkingRayLength = 2000.0f;
constexpr uint8_t kActionTypeAimed = 4;
constexpr const char* kTargetPointMarker = "FXs/Character/PC_B/EF_PC_B_B_Skill_SoulViper_01_marker_00.vpfx";
constexpr uint32_t kMarkerVisibility = 32;

// The mover nearest along the ray from the camera through the screen centre; null when the ray hits nothing
// else first.
CMoverEx* MoverUnderScreenCenter()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // Without a render context the camera stays null too. The test below looks at the camera
    // first, so a null context is never dereferenced.
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    float x = 0.0f;
    float y = 0.0f;
    GetScreenCenter(x, y);
    hkvVec3 direction;
    if (!camera || !context->GetTraceDirFromScreenPos(x, y, direction, kMarkingRayLength)) return nullptr;
    vHavokRaycast ray;
    ray.m_vStart = camera->GetPosition();
    ray.m_vEnd = ray.m_vStart + direction;
    // With no hit there is no first entry to read, hence the return before m_hits[0]. The cast
    // answers null for a hit that is not a CMoverEx, so a wall in front of an enemy keeps that
    // enemy from being marked.
    if (vHavokPhysicsModule::GetInstance().PerformRaycast(ray) <= 0) return nullptr;
    return dynamic_cast<CMoverEx*>(ray.m_hits[0].entity);
}
} // namespace

void CMyPlayer::StartTargetMarking(const tb_Skill& skill)
{
    // The table holds milliseconds and the countdown runs in seconds: a hold time of 1500 becomes
    // 1.5. A value above zero is also what switches UpdateTargetMarking on; with a hold time of 0
    // it returns at once.
    m_fMarkingTime = static_cast<float>(SkillFields::HoldTime(skill)) * 0.001f;
    m_maxMarks = SkillFields::MaxTarget(skill);
    m_markMinRange = SkillFields::MinRange(skill);
    m_markMaxRange = SkillFields::MaxRange(skill);
    if (SkillGageUI_cl* gauge = SkillGageUI_cl::Find()) gauge->ShowSkillGage(m_fMarkingTime);
}

// One step of the countdown. When the time runs out, the marking ends before the ray is cast, so
// that last step adds no mark.
void CMyPlayer::UpdateTargetMarking(float dt)
{
    if (m_fMarkingTime <= 0.0f) return;
    m_fMarkingTime -= dt;
    if (m_fMarkingTime <= 0.0f)
    {
        FinishTargetMarking();
        return;
    }
    // Once the list is full no more rays are cast, but the countdown goes on until it runs out or
    // the charge mode becomes 2.
    const bool full = static_cast<int32_t>(m_markedTargets.size()) >= m_maxMarks;
    if (!full)
    {
        CMoverEx* target = MoverUnderScreenCenter();
        // The search by id keeps an enemy that stays under the screen centre from being marked
        // again on the next step. The null test must come first because the search reads the
        // target's id.
        const bool known = target && std::find(m_markedTargets.begin(), m_markedTargets.end(), target->GetID()) !=
                                         m_markedTargets.end();
        if (target && !known && IsEnemy(target))
        {
            const float distance = GetDistanceTo(target->GetPosition());
            // Both limits count as in range.
            if (distance >= m_markMinRange && distance <= m_markMaxRange)
            {
                target->SetMultiTargetMarker(true);
                m_markedTargets.push_back(target->GetID());
            }
        }
        // Below the limit the marking goes on whatever the charge mode. With a limit of 3, the
        // third mark falls through to the check below within the same step.
        if (static_cast<int32_t>(m_markedTargets.size()) < m_maxMarks) return;
    }
    if (m_byChargeMode == 2) FinishTargetMarking();
}

// Reached when the time runs out or when the list is full in charge mode 2. The ids are sent even
// when nothing was marked; the list is then empty.
void CMyPlayer::FinishTargetMarking()
{
    if (SkillGageUI_cl* gauge = SkillGageUI_cl::Find()) gauge->SetSkillGageDelete();
    // A zero time makes UpdateTargetMarking return early, so a marking that ended before its time
    // is not finished a second time.
    m_fMarkingTime = 0.0f;
    if (m_markedTargets.empty())
        m_byChargeMode = 1;
    else
        m_bCharging = 1;
    ClearMotion();
    // The message takes signed ids. The cast keeps the 32 bits, so an id above 2147483647 travels
    // as a negative number. The order is that in which the enemies were marked.
    std::vector<int32_t> ids;
    ids.reserve(m_markedTargets.size());
    for (const uint32_t id : m_markedTargets)
        ids.push_back(static_cast<int32_t>(id));
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB54(ids);
}

// The marker reads the skill's own action type: a transformation that turns the skill into another kind does
// not move the marker.
void CMyPlayer::UpdateSkillTargetPoint()
{
    const bool aiming = m_pCurAction && m_pCurAction->actionType == kActionTypeAimed &&
                        (m_byChargeMode == 1 || m_byChargeMode == 2);
    if (!aiming)
    {
        // The effect is told to finish while the reference is still held; after the reset there is
        // no way to reach it from here.
        if (VisParticleEffect_cl* marker = m_skillTargetMarker.GetPtr()) marker->SetFinished();
        m_skillTargetMarker = nullptr;
        return;
    }
    const hkvVec3 point = CMySkillList::GetInstance().PickGroundTarget();
    // The effect is created once per aim and then only moved, so it does not start over on each
    // call.
    if (VisParticleEffect_cl* marker = m_skillTargetMarker.GetPtr())
    {
        marker->SetPosition(point);
        return;
    }
    VisParticleEffect_cl* marker = CreateParticleEffect(kTargetPointMarker, point, hkvVec3(0.0f, 0.0f, -1.0f));
    // A failed creation leaves m_skillTargetMarker null, and the next call while aiming tries
    // again.
    if (!marker) return;
    // The bit is added to the flags the effect already has, so the others are kept.
    marker->SetObjectFlags(marker->GetObjectFlags() | kMarkerVisibility);
    m_skillTargetMarker = marker;
}
