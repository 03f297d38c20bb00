#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"

V_IMPLEMENT_DYNAMIC(VDirectingOfEntityComponent, IVObjectComponent, &Vision::GetEngineModule())
