#include "Platform/GamePlugin/FlareHole_cl.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(FlareHole_cl, VisBaseEntity_cl, &Vision::GetEngineModule())
