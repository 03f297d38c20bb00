/*
 * Plays a burst at the drop, starts a follow effect at the landing and, at the pickup, ends what
 * still runs and plays an end burst. If the local player is found, a gain effect is linked to that
 * character as well. The bursts are not held by the unit; the loop and follow effects are, so
 * Pickup must end them.
 */
#include "GameClient/GameObject/World/VDropUnit_Gold.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisParticle.h"

bool VDropUnit_Gold::Drop(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateDropping);
    return PlayOnce(kStartEffect, m_vPosition);
}

bool VDropUnit_Gold::Land(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateLanded);
    if (m_spLoopFile) m_spLoopEffect = CreateEffect(m_spLoopFile.GetPtr(), m_vPosition);
    VisParticleEffectFile_cl* loop = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(kLoopEffect);
    if (!loop) return false;
    EndEffect(m_spFollowEffect);
    m_spFollowEffect = CreateEffect(loop, m_vPosition);
    return true;
}

bool VDropUnit_Gold::Pickup(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStatePickingUp);
    EndEffect(m_spLoopEffect);
    EndEffect(m_spFollowEffect);
    PlayOnce(kEndEffect, m_vPosition);
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* me = objects ? objects->GetPlayer(objects->GetMyPlayerID()) : nullptr;
    if (me)
    {
        // The gain rises from the feet to half the height of the player's character row.
        const tb_Character_Info* row = me->GetCharacterInfo();
        // Divided as a float, so an overheadHeight of 175 gives 87.5; without a row the offset is
        // 0.
        const float halfHeight = row ? static_cast<float>(row->overheadHeight) / 2.0f : 0.0f;
        me->CreateLinkEffect(kGainLinkEffect, "Fx_Bottom", 1, 1, 0.0f, 0.0f, hkvVec3(0.0f, 0.0f, halfHeight));
    }
    return true;
}
