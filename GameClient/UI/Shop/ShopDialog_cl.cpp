#include "GameClient/UI/Shop/ShopDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void ShopDialog_cl::RefreshItemList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RefreshItemList");
}
