/*
 * Plays one loop effect from the drop to the pickup, where a gain effect that removes itself takes
 * over. Land makes no effect of its own, so the loop made in Drop runs on and SetPosition keeps it
 * with the drop.
 */
#include "GameClient/GameObject/World/VDropUnit_Ether.h"

#include "Platform/Engine/VisParticle.h"

bool VDropUnit_Ether::Drop(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateDropping);
    // The phase has already begun here, even when false is returned.
    if (!m_spLoopFile) return false;
    m_spLoopEffect = CreateEffect(m_spLoopFile.GetPtr(), m_vPosition);
    return true;
}

bool VDropUnit_Ether::Land(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateLanded);
    return true;
}

bool VDropUnit_Ether::Pickup(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStatePickingUp);
    EndEffect(m_spLoopEffect);
    if (m_spGainFile)
        if (VisParticleEffect_cl* gain = CreateEffect(m_spGainFile.GetPtr(), m_vPosition))
            gain->SetRemoveWhenFinished(true);
    return true;
}

void VDropUnit_Ether::SetPosition(const hkvVec3& point)
{
    m_vPosition = point;
    if (m_spLoopEffect) m_spLoopEffect->SetPosition(point);
}
