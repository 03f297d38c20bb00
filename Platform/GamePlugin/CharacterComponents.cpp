#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VCharacterParticleComponent, IVObjectComponent, &Vision::GetEngineModule())
V_IMPLEMENT_DYNAMIC(AnimationTriggerDetectorComponent, IVObjectComponent, &Vision::GetEngineModule())

std::string AnimationTriggerDetectorComponent::GetVariable(const char* name) const
{
    const auto found = m_variables.find(name ? name : "");
    return found == m_variables.end() ? std::string() : found->second;
}

void AnimationTriggerDetectorComponent::BuildScopeObject(const ActionTrigger* trigger, int32_t, bool, float range)
{
    m_scopeRequests.push_back({trigger, range, false, hkvVec3(), 0.0f});
}

void AnimationTriggerDetectorComponent::BuildExtraScopeObject(const hkvVec3& position, float yaw,
                                                              const ActionTrigger* trigger, VisBaseEntity_cl*)
{
    m_scopeRequests.push_back({trigger, 0.0f, true, position, yaw});
}

bool AnimationTriggerDetectorComponent::IsFiltering(uint32_t condition1, uint32_t condition2) const
{
    return (condition1 != 0 && (condition1 & m_filterMaskA) == 0) ||
           (condition2 != 0 && (condition2 & m_filterMaskB) == 0);
}
