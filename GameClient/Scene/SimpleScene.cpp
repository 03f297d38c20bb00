#include "GameClient/Scene/SimpleScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

int32_t SimpleScene::ActivateScene()
{
    GameCommonScene::ActivateScene();
    const SceneEnvironment& environment = GetSceneEnvironment();
    if (!environment.HasLocalPlayer())
    {
        const bool created = environment.createLocalPlayer && environment.createLocalPlayer(hkvVec3(), "Test1");
        if (!created) CDebugLog::GetInstance()->ShowLog(0, "SimpleScene::ActivateScene>> No local player(%s)", "Test1");
    }
    if (!GameWorldManager::GetInstance().ChangeWorld(kTestDistrict))
    {
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return 1;
    }
    if (!CLogicCamera_cl::GetMainCamera()) CLogicCamera_cl::FindOrCreate();
    m_dayLength = 0.0f;
    m_timeOfDay = 0.0f;
    return 0;
}

int32_t SimpleScene::DeactivateScene()
{
    GameCommonScene::DeactivateScene();
    return 0;
}

float SimpleScene::DayFraction(int32_t hour, int32_t minute)
{
    return (static_cast<float>(hour) + static_cast<float>(minute) / 59.0f) / 24.0f;
}

void SimpleScene::DoUpdateScene(float dt)
{
    const OS::SystemTime now = OS::GetLocalTime();
    m_timeOfDay = DayFraction(now.hour, now.minute) * 24.0f;
    GameCommonScene::DoUpdateScene(dt);
}

bool SimpleScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command)
{
    AbstractScene::OnPacket(snapshot, main, command);
    const bool held = snapshot.HasPacket();
    snapshot.TakePacket();
    return held;
}
