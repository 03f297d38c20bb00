#include "GameClient/UI/Character/TitleDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void TitleDialog_cl::RefreshTitleLists()
{
    CDebugLog::GetInstance()->ShowLog(2, "TitleDialog_cl::RefreshTitleLists");
}
