#include "GameClient/Camera/ColliderFadeInOut.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"

ColliderFadeInOut::ColliderFadeInOut(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_COLLIDER_FADE;
    m_iPriority = CAMERA_MODIFIER_COLLIDER_FADE;
}

void ColliderFadeInOut::Update(float)
{
    if (!m_bStarted)
    {
        m_bStarted = true;
        return;
    }
    hkvVec3 player;
    if (!CLogicCamera_cl::FindLocalPlayerPosition(player)) return;
    player.z += kPlayerHeight;
    if (InterActionManager::GetInstance().TraceMonsters(player, m_pCamera->m_vEyePos) > 0)
        FadeHits();
    else
        RestoreFaded();
}

bool ColliderFadeInOut::MayFade(const CMonster& monster)
{
    return !monster.IsAlwaysInForeground() && monster.IsCameraFadeAllowed() && !monster.IsTargetPlateExcluded() &&
           monster.Identity().IsInNormalState();
}

// Monsters already faded stay so while anything is hit, even when they no longer block the view.
void ColliderFadeInOut::FadeHits()
{
    for (const VisTraceHit& hit : InterActionManager::GetInstance().GetTraceHits())
    {
        auto* monster = dynamic_cast<CMonster*>(hit.entity);
        if (!monster || !MayFade(*monster)) continue;
        monster->SetAlphaFade(1.0f, kFadedAlpha, kFadeSeconds, kFadeKind);
        m_vecFadedIds.push_back(monster->GetID());
        monster->SetAlwaysInForeground(true);
    }
}

void ColliderFadeInOut::RestoreFaded()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    for (uint32_t id : m_vecFadedIds)
    {
        CMonster* monster = objects ? objects->GetMonster(id) : nullptr;
        if (!monster || !monster->Identity().IsInNormalState()) continue;
        monster->SetAlphaFade(kFadedAlpha, 1.0f, kFadeSeconds, kFadeKind);
        monster->SetAlwaysInForeground(false);
    }
    m_vecFadedIds.clear();
}
