/*
 * Passes the clearing of the interactive objects on as the end of screen focusing.
 */
#include "GameClient/System/InteractiveObjectsHost.h"

#include "GameClient/Manager/CSoulMetryMgr.h"

void InteractiveObjectsHost::OnInteractiveObjectsCleared()
{
    CSoulMetryMgr::GetInstance().EndScreenFocusing();
}
