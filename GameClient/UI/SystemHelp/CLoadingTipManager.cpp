#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"

CLoadingTipManager& CLoadingTipManager::GetInstance()
{
    static CLoadingTipManager instance;
    return instance;
}

void CLoadingTipManager::Build()
{
}

void CLoadingTipManager::Release()
{
}
