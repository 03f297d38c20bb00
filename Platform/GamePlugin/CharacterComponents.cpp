/*
 * Records the scope objects a character's animation triggers ask for and, for the plain kind,
 * reports a hit at once. Each Build method appends a request to one shared list; BuildScopeObject
 * then looks for the nearest mover around the owner and sends the owner a scope report. The two
 * extra variants record a position and yaw and send nothing.
 */
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/WeaponTrajectoryComponent.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/NearestMover.h"
#include "Platform/GamePlugin/ScopeHitReport.h"

V_IMPLEMENT_DYNAMIC(VCharacterParticleComponent, IVObjectComponent, &Vision::GetEngineModule())
V_IMPLEMENT_DYNAMIC(AnimationTriggerDetectorComponent, IVObjectComponent, &Vision::GetEngineModule())
V_IMPLEMENT_DYNAMIC(WeaponTrajectoryComponent, IVObjectComponent, &Vision::GetEngineModule())

std::string AnimationTriggerDetectorComponent::GetVariable(const char* name) const
{
    // A null name is looked up as an empty one, since a string cannot be built from null. The
    // caller gets a copy, and an unknown name gives an empty string.
    const auto found = m_variables.find(name ? name : "");
    return found == m_variables.end() ? std::string() : found->second;
}

void AnimationTriggerDetectorComponent::BuildScopeObject(const VRefCounter* trigger, int32_t, bool, float range)
{
    // Recorded before the checks below, so the request stays in the list even when no hit is
    // reported.
    m_scopeRequests.push_back({trigger, range, false, hkvVec3(), 0.0f, -1});
    auto* owner = dynamic_cast<CMover*>(GetOwner());
    if (!owner || owner->GetCurSkillTableIdx() == 0) return;
    CMover* nearest = FindNearestMoverWithin(owner->GetPosition(), range, owner);
    if (!nearest) return;
    // The judgment reads the report's end as the direction of the hit.
    const ScopeOwnerInfo info{static_cast<int32_t>(owner->GetCurSkillTableIdx()), trigger, 0};
    ScopeHitReport report;
    report.start = owner->GetPosition();
    // An owner at (2, 0, 0) and a mover at (5, 0, 4) give (3, 0, 4).
    report.end = nearest->GetPosition() - owner->GetPosition();
    report.touched = nearest;
    Vision::Game.SendMsg(owner, kScopeHitMessage, reinterpret_cast<intptr_t>(&report),
                         reinterpret_cast<intptr_t>(&info));
}

void AnimationTriggerDetectorComponent::BuildExtraScopeObject(const hkvVec3& position, float yaw,
                                                              const VRefCounter* trigger, VisBaseEntity_cl*)
{
    m_scopeRequests.push_back({trigger, 0.0f, true, position, yaw, -1});
}

void AnimationTriggerDetectorComponent::BuildExtraScopeObjectForTrap(const hkvVec3& position, float yaw,
                                                                     const VRefCounter* trigger, VisBaseEntity_cl*,
                                                                     int32_t index)
{
    m_scopeRequests.push_back({trigger, 0.0f, false, position, yaw, index});
}

// True means the pair is rejected. A condition of 0 rejects nothing; any other must share at least
// one bit with its mask, and one failure is enough. With mask A at 6, condition1 = 2 passes and
// condition1 = 1 is rejected.
bool AnimationTriggerDetectorComponent::IsFiltering(uint32_t condition1, uint32_t condition2) const
{
    return (condition1 != 0 && (condition1 & m_filterMaskA) == 0) ||
           (condition2 != 0 && (condition2 & m_filterMaskB) == 0);
}
