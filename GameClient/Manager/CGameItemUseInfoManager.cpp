#include "GameClient/Manager/CGameItemUseInfoManager.h"

CGameItemUseInfoManager& CGameItemUseInfoManager::GetInstance()
{
    static CGameItemUseInfoManager instance;
    return instance;
}

void CGameItemUseInfoManager::Clear()
{
}
