#include "GameClient/Manager/CAttendanceCheckManager.h"

CAttendanceCheckManager& CAttendanceCheckManager::GetInstance()
{
    static CAttendanceCheckManager instance;
    return instance;
}

void CAttendanceCheckManager::Clear()
{
}

void CAttendanceCheckManager::Update()
{
}
