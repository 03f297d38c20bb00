#pragma once
// The plug-in's attack area: where a skill hits. Shape 0 is a circle in the ground plane around a centre, of a
// radius, over a height band from the centre up.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

struct tagATTACK_AREA
{
    int32_t shape = 0;
    hkvVec3 centre;
    float yaw = 0.0f;
    float radius = 0.0f;
    float height = 0.0f;
};
