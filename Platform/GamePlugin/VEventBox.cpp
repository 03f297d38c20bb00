#include "Platform/GamePlugin/VEventBox.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VEventBox, VEventObject, &Vision::GetEngineModule())
