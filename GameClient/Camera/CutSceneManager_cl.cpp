#include "GameClient/Camera/CutSceneManager_cl.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"

void CutSceneManager_cl::SetUserLock(bool lock)
{
    m_bUserLock = lock;
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    CDebugLog::GetInstance()->ShowLog(
        0, lock ? "GetMyPlayer()->SetEnableInputProcess(FALSE) => from 'CutSceneManager_cl::SetUserLock( bool "
                  "bEnable )' bEnable == true "
                : "GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'CutSceneManager_cl::SetUserLock( bool "
                  "bEnable )' bEnable == false");
    player->SetEnableInputProcess(!lock);
}
