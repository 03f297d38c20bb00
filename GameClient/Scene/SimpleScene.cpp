#include "GameClient/Scene/SimpleScene.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VTimeOfDay.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Clock.h"

namespace
{
constexpr float kHoursPerDay = 24.0f;
// The clock's minutes are counted in 59ths of an hour, so 12:59 is 13 o'clock.
constexpr float kMinutesPerHour = 59.0f;
} // namespace

int32_t SimpleScene::ActivateScene()
{
    GameCommonScene::ActivateScene();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!CObjectMng::FindMyPlayer() && !(objects && objects->CreateStandAlonePlayer(hkvVec3(), kTestPlayerName)))
        CDebugLog::GetInstance()->ShowLog(0, "SimpleScene::ActivateScene>> No local player(%s)", kTestPlayerName);
    if (!GameWorldManager::GetInstance().ChangeWorld(kTestDistrict))
    {
        CDebugLog::GetInstance()->ShowLog(0, "SimpleScene::ActivateScene>> District %d did not load", kTestDistrict);
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return kSceneFailed;
    }
    // A camera the scene finds is kept as it is, but for the lobby's fixed one, which the login scene always leaves
    // behind: kept, it would show the lobby's spot instead of the player.
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera || camera->m_iCameraMode == CAMERA_MODE_STATIC) FollowLocalPlayer();
    m_timeOfDayHandler = Vision::Contexts.GetTimeOfDayHandler();
    if (m_timeOfDayHandler)
    {
        m_dayLength = 0.0f;
        m_timeOfDay = 0.0f;
    }
    return 0;
}

void SimpleScene::FollowLocalPlayer()
{
    // A new camera has every modifier switched off: the follow camera is switched on here.
    if (CLogicCamera_cl::FollowLocalPlayer(true)) CLogicCamera_cl::GetMainCamera()->ResetModifiers(false);
}

int32_t SimpleScene::DeactivateScene()
{
    GameCommonScene::DeactivateScene();
    return 0;
}

float SimpleScene::DayFraction(int32_t hour, int32_t minute)
{
    return (static_cast<float>(hour) + static_cast<float>(minute) / kMinutesPerHour) / kHoursPerDay;
}

void SimpleScene::DoUpdateScene(float dt)
{
    m_timeOfDayHandler = Vision::Contexts.GetTimeOfDayHandler();
    if (m_timeOfDayHandler)
    {
        const OS::SystemTime now = OS::GetLocalTime();
        m_timeOfDay = DayFraction(now.hour, now.minute) * kHoursPerDay;
        m_timeOfDayHandler->SetTime(m_timeOfDay / kHoursPerDay);
    }
    GameCommonScene::DoUpdateScene(dt);
}

bool SimpleScene::OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command)
{
    AbstractScene::OnPacket(snapshot, main, command);
    const bool held = snapshot.HasPacket();
    snapshot.TakePacket();
    return held;
}
