/*
 * Asks the interaction manager for its entities of the interactive kind and logs one line for each
 * that is an interactive object.
 */
#include "GameClient/Console/InteractiveStateAction.h"

#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/Manager/InterActionManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool InteractiveStateAction::Do(const VArgList&)
{
    int32_t shown = 0;
    for (VisBaseEntity_cl* entity : InterActionManager::GetInstance().GetEntities(InterActionManager::kKindInteractive))
    {
        const auto* object = dynamic_cast<const CInteractiveObject*>(entity);
        // Null entries and entities of another class are skipped without being counted, so a list
        // that holds nothing else still ends in the "none" line.
        if (!object) continue;
        CDebugLog::GetInstance()->ShowLog(0, "InteractiveState>> id(%u) state(%d) distance(%.0f) motion(%s) shown(%d)",
                                          object->GetID(), object->GetState(), object->GetDistance(),
                                          object->GetCurrentMotion().c_str(), object->GetVisibleBitmask() != 0 ? 1 : 0);
        ++shown;
    }
    if (shown == 0) CDebugLog::GetInstance()->ShowLog(0, "InteractiveState>> none");
    return true;
}
