/*
 * Sets the interaction kind of each new social item and passes a model name on to the mesh unless
 * it is null or empty.
 */
#include "GameClient/GameObject/CSocialItemObject.h"

#include "GameClient/Manager/InterActionManager.h"
#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CSocialItemObject, CMoverEx, &Vision::GetEngineModule())

CSocialItemObject::CSocialItemObject()
{
    SetInteractionKind(InterActionManager::kKindSocialItem);
}

void CSocialItemObject::SetModel(const char* model)
{
    if (model && *model) SetMesh(model);
}
