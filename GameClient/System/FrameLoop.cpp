#include "GameClient/System/FrameLoop.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VisTimer.h"

#include <thread>

namespace
{
constexpr float kMaxFrameSeconds = 1.0f;
constexpr float kBackwardsFrameSeconds = 0.0001f;

// False when the turn comes too soon after the last frame that ran; the engine timer then holds the capped
// frame's time difference.
bool PassesFrameCap(IVTimer& timer, FrameLoopState& state)
{
    const float minimumFrameTime = CGeneral::GetInstance()->GetMinimumFrameTime();
    if (minimumFrameTime <= 0.0f)
        return true;
    timer.Update();
    float now = timer.GetTime();
    if (minimumFrameTime > now - state.lastCappedFrameTime)
        return false;
    float elapsed = now - state.lastCappedFrameTime;
    if (elapsed > kMaxFrameSeconds)
    {
        now = state.lastCappedFrameTime + kMaxFrameSeconds;
        timer.SetTime(now);
        elapsed = kMaxFrameSeconds;
    }
    timer.SetTimeDifference(elapsed);
    state.lastCappedFrameTime = now;
    if (g_Process.application)
        g_Process.application->KeepTimerForNextFrame();
    return true;
}

float ClampedFrameTime(IVTimer& timer, FrameLoopState& state)
{
    const float now = timer.GetTime();
    float dt = now - state.lastFrameTime;
    if (dt > kMaxFrameSeconds)
    {
        state.lastFrameTime += kMaxFrameSeconds;
        timer.SetTime(state.lastFrameTime);
        dt = kMaxFrameSeconds;
    }
    else
    {
        state.lastFrameTime = now;
        if (dt < 0.0f)
            dt = kBackwardsFrameSeconds;
    }
    timer.SetTimeDifference(dt);
    return dt;
}

void UpdateGameServices(float dt)
{
    CAttendanceCheckManager::GetInstance().Update();
    CBoosterEffectManager::GetInstance().Update();
    CCommunityManager::GetInstance().Update();
    WorldResourceHandler::GetInstance().Update();
    CPartyMatchingManager::GetInstance().Update(dt);
    CPacketParser::GetInstance().Update(dt);
    if (g_Process.objectManager)
        g_Process.objectManager->Update(dt);
    SceneManager::GetInstance().Update(dt);
}
} // namespace

FrameLoopState& GetFrameLoopState()
{
    static FrameLoopState state;
    return state;
}

bool RunFrame()
{
    IVTimer& timer = *Vision::GetTimer();
    FrameLoopState& state = GetFrameLoopState();
    if (!PassesFrameCap(timer, state))
    {
        std::this_thread::yield();
        return true;
    }
    CXQAuthManager& signIn = CXQAuthManager::GetInstance();
    if (signIn.IsSteamMode())
        signIn.Update();
    const bool keepRunning = g_Process.application && g_Process.application->Run();
    UpdateGameServices(ClampedFrameTime(timer, state));
    return keepRunning;
}
