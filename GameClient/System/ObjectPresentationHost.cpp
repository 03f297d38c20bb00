#include "GameClient/System/ObjectPresentationHost.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"

void ObjectPresentationHost::ApplyShadowOption(VisBaseEntity_cl& entity)
{
    COptionManager::GetInstance().ApplyShadowTypeToObject(&entity);
}

void ObjectPresentationHost::RemoveTarget(uint32_t objectId)
{
    // The panel finds no dialog while it releases them.
    if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->RemoveTarget(static_cast<int32_t>(objectId));
}

void ObjectPresentationHost::RemoveMapIcon(const CMoverEx& object)
{
    CMapDataManager::GetInstance().RemoveMapIcon(object);
}

bool ObjectPresentationHost::IsWorldPanelCurrent() const
{
    return IsInGamePanelCurrent() || IsLoadingPanelCurrent();
}
