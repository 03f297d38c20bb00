/*
 * Starts an entity's own skeletal animation by file name; the flags and speed arguments have no
 * effect.
 */
#include "Platform/Engine/VisAnimConfig_cl.h"

#include "Platform/Engine/VisBaseEntity_cl.h"

bool VisAnimConfig_cl::StartSkeletalAnimation(VisBaseEntity_cl* entity, const char* animationFile, uint32_t, float)
{
    if (!entity || !animationFile || !*animationFile) return false;
    entity->StartSkeletalAnimation(animationFile);
    return true;
}
