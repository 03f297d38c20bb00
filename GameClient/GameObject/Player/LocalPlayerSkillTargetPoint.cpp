// The skill target point's marker, finished with the player.
#include "GameClient/GameObject/Player/LocalPlayerSkillTargetPoint.h"

#include "Platform/Engine/VisParticle.h"

void LocalPlayerSkillTargetPoint::Finish()
{
    if (VisParticleEffect_cl* marker = m_marker.GetPtr()) marker->SetFinished();
    m_marker = nullptr;
}
