#pragma once
// The engine's animation set-up of an entity. The stand-in plays nothing: it gives the entity the animation file
// and restarts its animation control at time 0.
#include <cstdint>

class VisBaseEntity_cl;

class VisAnimConfig_cl
{
public:
    // False without an entity or an animation file.
    static bool StartSkeletalAnimation(VisBaseEntity_cl* entity, const char* animationFile, uint32_t flags,
                                       float speed);
};
