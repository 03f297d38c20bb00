#include "GameClient/Manager/CAttendanceCheckManager.h"

void CAttendanceCheckManager::Clear()
{
}

void CAttendanceCheckManager::Update()
{
}
