/*
 * Picks a loop file by amount and plays it from the drop on. Drop makes the effect, and the later
 * phases only set position and state. SetAmount has to come before Drop, which reads the file
 * once.
 */
#include "GameClient/GameObject/World/VDropUnit_Soulviper.h"

#include "Platform/Engine/VisParticle.h"

const char* VDropUnit_Soulviper::LoopEffectFor(int32_t amount)
{
    if (amount <= 9) return "FXs/Common/Drop_SoulVapor_01.vpfx";
    if (amount <= 30) return "FXs/Common/Drop_SoulVapor_02.vpfx";
    return "FXs/Common/Drop_SoulVapor_03.vpfx";
}

bool VDropUnit_Soulviper::Drop(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateDropping);
    if (!m_spLoopFile) return false;
    m_spLoopEffect = CreateEffect(m_spLoopFile.GetPtr(), m_vPosition);
    return true;
}

bool VDropUnit_Soulviper::Land(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateLanded);
    return true;
}

// The loop is left running, so SetPosition can still move it during the pickup.
bool VDropUnit_Soulviper::Pickup(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStatePickingUp);
    return true;
}

void VDropUnit_Soulviper::SetPosition(const hkvVec3& point)
{
    m_vPosition = point;
    if (m_spLoopEffect) m_spLoopEffect->SetPosition(point);
}
