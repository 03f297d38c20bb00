/*
 * Sets a mover's mesh only when both the model and the animation name are non-empty.
 */
#include "GameClient/GameObject/CGachaEffectObject.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CGachaEffectObject, CMoverEx, &Vision::GetEngineModule())

void CGachaEffectObject::SetMoverMeshData(CMover& mover, const char* model, const char* animation)
{
    if (model && *model && animation && *animation) mover.SetMesh(model);
}
