#include "GameClient/Manager/CBattleOperationManager.h"

void CBattleOperationManager::Release()
{
}
