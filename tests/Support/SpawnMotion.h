#pragma once
// A new monster plays its spawn motion, in which it neither moves nor attacks. Tests of what a standing
// monster does first play that animation to its end (without the rest of a frame, which would move the body);
// its end turns the motion into the stand.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VisTimer.h"

namespace Testing
{
inline void EndSpawnMotion(CMoverEx& mover)
{
    IVTimer* timer = Vision::GetTimer();
    const float dt = timer->GetTimeDifference();
    timer->SetTimeDifference(mover.GetAnimLength(mover.GetCurrentAnimKey()));
    mover.CMover::PreThinkFunction();
    mover.CheckAnimationEnd();
    timer->SetTimeDifference(dt);
}
} // namespace Testing
