#include "GameClient/UI/Character/StatusDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void StatusDialog_cl::RefreshValues()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshValues");
}

void StatusDialog_cl::RefreshSubStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshSubStatus");
}
