#include "GameClient/Manager/CWorldEventManager.h"

void CWorldEventManager::Release()
{
}
