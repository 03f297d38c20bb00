/*
 * Registers the maze escape box as a kind of event box.
 */
#include "Platform/GamePlugin/VMazeEscapeBox.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VMazeEscapeBox, VEventBox, &Vision::GetEngineModule())
