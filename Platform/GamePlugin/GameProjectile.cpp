#include "Platform/GamePlugin/GameProjectile.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(GameProjectile, VisBaseEntity_cl, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(Bullet, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(GuidedMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(CurveMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(GroundMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(Missile, GameProjectile, &Vision::GetEngineModule())
