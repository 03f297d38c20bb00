#include "GameClient/Manager/CPartyMatchingManager.h"

void CPartyMatchingManager::Update(float)
{
}
