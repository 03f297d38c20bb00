#pragma once
// What the login scene and the out-game panels need of the character screens (character select, creation and
// customising) and of the video playback. Each hook is a row of OutGameEnvironmentHooks.inc; the panels bind
// theirs when they are initialised, and an unbound hook answers its neutral value.
#include <cstdint>
#include <string>
#include <utility>

#include "GameClient/System/Hook.h"

struct STCharInfo;

struct OutGameEnvironment
{
#define QM_HOOK_OWNER_NAME "OutGameEnvironment"
#define QM_HOOK_ROWS "GameClient/UI/OutGame/OutGameEnvironmentHooks.inc"
#include "GameClient/System/HookStructBody.inc"

    // The engine's out-game switch: raised by the login scene and the out-game panels when they activate,
    // lowered when the login scene is left (and by the world manager once a world has loaded).
    bool appEngineFlag = false;
};

OutGameEnvironment& GetOutGameEnvironment();
