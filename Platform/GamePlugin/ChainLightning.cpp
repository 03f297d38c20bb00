#include "Platform/GamePlugin/ChainLightning.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(ChainLightning, VisBaseEntity_cl, &Vision::GetEngineModule())
