/*
 * Registers the gate entity, with its base class, for dynamic creation.
 */
#include "Platform/GamePlugin/VGateEntity_cl.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(VGateEntity_cl, VisBaseEntity_cl, &Vision::GetEngineModule())
