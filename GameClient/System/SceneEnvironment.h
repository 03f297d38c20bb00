#pragma once
// What the scenes and the world manager need of the subsystems that are still to come (WaitingHooks.inc names
// what each waits for). Each hook is a row of SceneEnvironmentHooks.inc; an unbound hook answers its neutral
// value (no player, no panel, nothing done), so scenes and world loading run on their own.
#include <cstdint>
#include <optional>
#include <string>

#include "GameClient/Core/Hook.h"
#include "Platform/Engine/hkvVec3.h"

struct SceneEnvironment
{
#define QM_HOOK_OWNER_NAME "SceneEnvironment"
#define QM_HOOK_ROWS "GameClient/System/SceneEnvironmentHooks.inc"
#include "GameClient/Core/HookStructBody.inc"
};

SceneEnvironment& GetSceneEnvironment();
