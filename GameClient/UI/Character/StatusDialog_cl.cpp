#include "GameClient/UI/Character/StatusDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void StatusDialog_cl::SetMyCharacter()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::SetMyCharacter");
}

void StatusDialog_cl::RefreshStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshStatus");
}

void StatusDialog_cl::RefreshSubStatus()
{
    CDebugLog::GetInstance()->ShowLog(2, "StatusDialog_cl::RefreshSubStatus");
}
