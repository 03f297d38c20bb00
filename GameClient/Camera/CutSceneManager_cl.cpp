#include "GameClient/Camera/CutSceneManager_cl.h"

#include "GameClient/System/SceneEnvironment.h"
#include "Platform/GamePlugin/CDebugLog.h"

void CutSceneManager_cl::SetUserLock(bool lock)
{
    m_bUserLock = lock;
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (!environment.HasLocalPlayer()) return;
    CDebugLog::GetInstance()->ShowLog(
        0, lock ? "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'CutSceneManager_cl::SetUserLock( bool "
                  "bEnable )' bEnable == true "
                : "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'CutSceneManager_cl::SetUserLock( bool "
                  "bEnable )' bEnable == false");
    environment.setLocalPlayerInputEnabled(!lock);
}
