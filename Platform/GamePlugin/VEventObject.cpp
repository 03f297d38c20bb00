/*
 * Registers VEventObject with the engine's type system, under VTypedObject.
 */
#include "Platform/GamePlugin/VEventObject.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VEventObject, VTypedObject, &Vision::GetEngineModule())
