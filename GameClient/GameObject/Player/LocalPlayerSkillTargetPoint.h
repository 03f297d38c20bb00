#pragma once
// The marker effect of an aimed skill's ground point, which follows the ground under the aim while the skill
// charges; it goes with the player.
#include "Platform/Engine/VRefCounter.h"

class VisParticleEffect_cl;

class LocalPlayerSkillTargetPoint
{
public:
    bool HasMarker() const { return m_marker.GetPtr() != nullptr; }
    VisParticleEffect_cl* GetMarker() const { return m_marker.GetPtr(); }
    // The marker as the aim places it: made when missing, moved, or ended when the aim has no ground point.
    VSmartPtr<VisParticleEffect_cl>& Marker() { return m_marker; }
    // The marker's effect finishes and the marker is forgotten.
    void Finish();

private:
    VSmartPtr<VisParticleEffect_cl> m_marker;
};
