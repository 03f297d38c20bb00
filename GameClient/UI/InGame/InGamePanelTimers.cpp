// The in-game panel's one-shot timers on behalf of scripts and game handlers. While they are counted, additions
// and removals wait for the end of the pass: a script called by an expiry may add and remove timers.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Script/VGameHelper.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint32_t kTimerCounterWrap = 1000000;
constexpr const char* kCompletionHook = "OnTimerComplete";
uint32_t g_timerCounter = 0;

// Runs 1, 2, ..., 1,000,001, 0, 1, ...
uint32_t NextTimerCounter()
{
    g_timerCounter = g_timerCounter <= kTimerCounterWrap ? g_timerCounter + 1 : 0;
    return g_timerCounter;
}

LogicTimer MakeTimer(int32_t id, float seconds)
{
    LogicTimer timer;
    timer.SetID(id);
    timer.SetTimer(seconds, true);
    return timer;
}

template <class Test> std::list<LogicTimer>::iterator FindTimer(std::list<LogicTimer>& timers, Test test)
{
    return std::find_if(timers.begin(), timers.end(), test);
}

// The scene script's named function without arguments, else its completion hook with the timer's id. The
// instance is held for the call: the function may install another scene script.
void RunExpiryScript(const LogicTimer& timer)
{
    IVScriptManager* host = Vision::GetScriptManager();
    VSmartPtr<VScriptInstance> scene = host ? host->GetSceneScript() : nullptr;
    if (!scene) return;
    const std::string& name = timer.GetUserString();
    if (!name.empty())
    {
        if (scene->HasFunction(name.c_str())) scene->ExecuteFunctionArg(name.c_str(), "", {});
        return;
    }
    if (scene->HasFunction(kCompletionHook)) scene->ExecuteFunctionArg(kCompletionHook, "i", {timer.GetID()});
}
// A timer removed before it ran out gives its behaviour record back to the helper unplayed.
void ReleaseHelperAction(const LogicTimer& timer)
{
    if (!timer.IsParameterFlagSet(InGamePanel_cl::kTimerHelperAction) || !timer.GetCustomData()) return;
    if (VGameHelper* helper = GetGameHelper())
        helper->ForgetObjectBehavior(static_cast<const ObjectBehavior*>(timer.GetCustomData()));
}

// The behaviour record the helper scheduled goes back to the helper, which carries it out and forgets it.
void RunHelperAction(LogicTimer& timer)
{
    auto* record = static_cast<ObjectBehavior*>(timer.GetCustomData());
    timer.SetCustomData(nullptr);
    if (VGameHelper* helper = GetGameHelper()) helper->ExecuteObjectBehavior(record);
}
} // namespace

LogicTimer* InGamePanel_cl::AddTimer(int32_t id, float seconds)
{
    std::list<LogicTimer>& timers = m_updatingTimers ? m_pendingTimers : m_timers;
    timers.push_back(MakeTimer(id, seconds));
    return &timers.back();
}

LogicTimer* InGamePanel_cl::AddTimerEx(const char* name, float seconds)
{
    const uint32_t id = VHashString::GetHash(name) + NextTimerCounter();
    LogicTimer* timer = AddTimer(static_cast<int32_t>(id), seconds);
    timer->SetUserString(name ? name : "");
    return m_updatingTimers ? nullptr : timer;
}

void InGamePanel_cl::RemoveTimer(int32_t id)
{
    if (m_updatingTimers)
    {
        m_pendingRemovals.push_back({id, nullptr});
        return;
    }
    RemoveTimerNow(id);
}

// A timer that still carries a helper action is removed without it having run.
void InGamePanel_cl::RemoveTimerNow(int32_t id)
{
    const auto byId = [id](const LogicTimer& timer) { return timer.GetID() == id; };
    auto it = FindTimer(m_timers, byId);
    if (it == m_timers.end())
    {
        // A timer added during the pass that asked for the removal is cancelled as well.
        if (auto pending = FindTimer(m_pendingTimers, byId); pending != m_pendingTimers.end())
        {
            ReleaseHelperAction(*pending);
            m_pendingTimers.erase(pending);
        }
        return;
    }
    if (it->GetCustomData()) CDebugLog::GetInstance()->ShowLog(1, "RemoveTimer CustomData Not Release");
    ReleaseHelperAction(*it);
    m_timers.erase(it);
}

void InGamePanel_cl::EraseExpiredTimer(const LogicTimer* timer)
{
    auto it = FindTimer(m_timers, [timer](const LogicTimer& held) { return &held == timer; });
    if (it != m_timers.end()) m_timers.erase(it);
}

void InGamePanel_cl::ClearAllTimers()
{
    // The running pass keeps its list; the clear follows when the pass ends.
    if (m_updatingTimers)
    {
        m_clearTimersAfterPass = true;
        return;
    }
    ClearTimerList();
}

void InGamePanel_cl::ClearTimerList()
{
    for (const LogicTimer& timer : m_timers)
        ReleaseHelperAction(timer);
    m_timers.clear();
}

// The local player's character hears of the expiry as an engine message with the timer's id.
void InGamePanel_cl::SendExpiryToLocalPlayer(int32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* character = LocalPlayerView::Exists() && objects ? objects->GetPlayer(LocalPlayerView::ObjectId()) : nullptr;
    if (character) Vision::Game.SendMsg(character, id, 0, 0);
}

void InGamePanel_cl::TickTimer(LogicTimer& timer, float dt)
{
    if (timer.Update(dt) != 1) return;
    if (timer.IsParameterFlagSet(kTimerPlayerMessage)) SendExpiryToLocalPlayer(timer.GetID());
    if (timer.IsParameterFlagSet(kTimerHelperAction)) RunHelperAction(timer);
    RunExpiryScript(timer);
    m_pendingRemovals.push_back({timer.GetID(), &timer});
}

void InGamePanel_cl::UpdateTimers()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    m_updatingTimers = true;
    for (LogicTimer& timer : m_timers)
        TickTimer(timer, dt);
    m_updatingTimers = false;
    FinishTimerPass();
}

// Removals run in the order they were asked for; an expired timer goes by itself, not by its id, so that a
// second timer of the same id stays.
void InGamePanel_cl::FinishTimerPass()
{
    std::vector<TimerRemoval> removals;
    removals.swap(m_pendingRemovals);
    for (const TimerRemoval& removal : removals)
    {
        if (removal.expired)
            EraseExpiredTimer(removal.expired);
        else
            RemoveTimerNow(removal.id);
    }
    if (m_clearTimersAfterPass)
    {
        m_clearTimersAfterPass = false;
        ClearTimerList();
    }
    std::list<LogicTimer> pending;
    pending.swap(m_pendingTimers);
    for (const LogicTimer& waiting : pending)
    {
        LogicTimer* timer = AddTimer(waiting.GetID(), waiting.GetMaxTimer());
        timer->SetUserString(waiting.GetUserString());
        timer->CopyCustomData(waiting);
        timer->CopyParameterFlag(waiting);
    }
}
