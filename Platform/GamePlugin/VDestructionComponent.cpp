#include "Platform/GamePlugin/VDestructionComponent.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VDestructionComponent, IVObjectComponent, &Vision::GetEngineModule())
