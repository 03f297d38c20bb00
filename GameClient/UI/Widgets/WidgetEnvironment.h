#pragma once
// What the shared widgets need of the subsystems above them that are not part of the program yet. Each hook is
// a row of WidgetEnvironmentHooks.inc; an unbound hook answers its neutral value.
#include <cstdint>
#include <optional>
#include <string>

#include "GameClient/Core/Hook.h"

class CMoverEx;

struct WidgetEnvironment
{
#define QM_HOOK_OWNER_NAME "WidgetEnvironment"
#define QM_HOOK_ROWS "GameClient/UI/Widgets/WidgetEnvironmentHooks.inc"
#include "GameClient/Core/HookStructBody.inc"
};

WidgetEnvironment& GetWidgetEnvironment();
