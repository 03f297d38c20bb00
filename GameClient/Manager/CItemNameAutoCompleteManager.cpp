#include "GameClient/Manager/CItemNameAutoCompleteManager.h"

CItemNameAutoCompleteManager& CItemNameAutoCompleteManager::GetInstance()
{
    static CItemNameAutoCompleteManager instance;
    return instance;
}

void CItemNameAutoCompleteManager::Build()
{
}

void CItemNameAutoCompleteManager::Release()
{
}
