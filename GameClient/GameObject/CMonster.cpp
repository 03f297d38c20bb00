#include "GameClient/GameObject/CMonster.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CMonster, CMoverEx, &Vision::GetEngineModule())
