/*
 * Answers the system menu's questions from the managers of the running process. The cut-scene
 * manager and the sector handler may be absent, so each call tests for them: without them the
 * queries give false and ReleasePlayerInputLock does nothing.
 */
#include "GameClient/System/SystemMenuWorld.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SectorHandler.h"

SystemMenuWorld& SystemMenuWorld::GetInstance()
{
    static SystemMenuWorld world;
    return world;
}

bool SystemMenuWorld::IsInMaze() const
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
}

bool SystemMenuWorld::IsCutScenePlaying() const
{
    return g_Process.cutSceneManager && g_Process.cutSceneManager->IsPlay();
}

bool SystemMenuWorld::GetCurrentSectorFlag() const
{
    return g_Process.sectorHandler && g_Process.sectorHandler->GetCurrentSectorFlag();
}

void SystemMenuWorld::ReleasePlayerInputLock()
{
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->SetUserLockFlag(false);
}
