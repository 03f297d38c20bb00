#include "GameClient/System/FrameLoop.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Clock.h"

#include <cmath>

namespace
{
constexpr float kMaxFrameSeconds = 1.0f;
constexpr float kBackwardsFrameSeconds = 0.0001f;

// False when the turn comes too soon after the last frame that ran, with the seconds until the next one is due;
// otherwise the engine timer holds the capped frame's time difference. A frame is due by the real clock: the
// engine timer runs slowed (or all but stopped) while the game plays in slow motion, and a cap measured in its
// time would hold back the frames, and with them the window's close, for as long.
bool PassesFrameCap(IVTimer& timer, FrameLoopState& state, float& secondsUntilDue)
{
    const float minimumFrameTime = CGeneral::GetInstance()->GetMinimumFrameTime();
    if (minimumFrameTime <= 0.0f)
        return true;
    timer.Update();
    const uint64_t realNow = OS::GetMonotonicMicroseconds();
    const double realElapsed =
        static_cast<double>(realNow - state.lastCappedFrameMicroseconds) / OS::kMicrosecondsPerSecond;
    if (static_cast<double>(minimumFrameTime) > realElapsed)
    {
        secondsUntilDue = static_cast<float>(static_cast<double>(minimumFrameTime) - realElapsed);
        return false;
    }
    state.lastCappedFrameMicroseconds = realNow;
    float now = timer.GetTime();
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
    CPartyMatchingManager::GetInstance().UpdateCountdowns(dt);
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
    float secondsUntilDue = 0.0f;
    if (!PassesFrameCap(timer, state, secondsUntilDue))
    {
        // Sleeping until the frame is due leaves the core to others; the turn does nothing else, as before.
        OS::SleepMicroseconds(static_cast<uint64_t>(std::ceil(secondsUntilDue * OS::kMicrosecondsPerSecond)));
        return true;
    }
    CXQAuthManager& signIn = CXQAuthManager::GetInstance();
    if (signIn.IsSteamMode())
        signIn.Update();
    const bool keepRunning = g_Process.application && g_Process.application->Run();
    UpdateGameServices(ClampedFrameTime(timer, state));
    return keepRunning;
}
