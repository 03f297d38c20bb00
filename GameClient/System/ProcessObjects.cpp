#include "GameClient/System/ProcessObjects.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/System/EtcWindowMessageHandler.h"
#include "GameClient/System/GlobalKeyCommands.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/System/KeyboardBufferHost.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/SectorHandler.h"

ProcessObjects g_Process;

ProcessObjects::ProcessObjects() = default;
ProcessObjects::~ProcessObjects() = default;

bool ProcessObjects::IsCutScenePlaying() const
{
    return cutSceneManager && cutSceneManager->IsPlay();
}

bool ProcessObjects::IsPlaySceneCurrent() const
{
    return SceneManager::GetInstance().IsPlaySceneCurrent();
}

bool ProcessObjects::IsCutSceneUserLocked() const
{
    return cutSceneManager && cutSceneManager->IsUserLocked();
}
