#pragma once
// What a scope of the plug-in touches: the nearest character whose body reaches within a distance of a point on
// the ground plane, the given one left out.
#include "Platform/Engine/hkvVec3.h"

class CMover;

CMover* FindNearestMoverWithin(const hkvVec3& centre, float reach, const CMover* except);
