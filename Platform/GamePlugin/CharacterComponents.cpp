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
