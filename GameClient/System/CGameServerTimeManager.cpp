/*
 * Keeps a running server time from two sources: SetServerTime stores the absolute value and Tick
 * adds the whole seconds that have passed since a tick mark. Each counted step also drives the
 * raid opening times, when the local minute changes, and the arena schedule.
 */
#include "GameClient/System/CGameServerTimeManager.h"

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/WindowTimer.h"

#include <limits>

CGameServerTimeManager& CGameServerTimeManager::GetInstance()
{
    return KeptInstance<CGameServerTimeManager>::Get();
}

void CGameServerTimeManager::Reset()
{
    m_bTimeKnown = false;
    m_iServerTime = 0;
    m_uiLastTick = 0;
    m_uiSecondMark = 0;
    OS::KillWindowTimer(kTimerId);
}

void CGameServerTimeManager::SetServerTime(int64_t secondsSince1970)
{
    // A mark of 0 means none was taken yet. Starting from the last tick keeps the first count from
    // covering all the time since tick 0. Later settings leave the mark alone, so the running part
    // of a second is kept.
    if (m_uiSecondMark == 0)
        m_uiSecondMark = m_uiLastTick;
    m_iServerTime = secondsSince1970;
    m_bTimeKnown = true;
}

void CGameServerTimeManager::Tick(uint32_t tickCount)
{
    m_uiLastTick = tickCount;
    if (!m_bTimeKnown)
        return;
    const uint32_t elapsed = OS::TicksElapsed(m_uiSecondMark, tickCount);
    if (elapsed < 1000)
        return;
    const int64_t before = m_iServerTime;
    // A server time at the end of the 64-bit range stays there instead of overflowing.
    const int64_t seconds = elapsed / 1000;
    m_iServerTime = m_iServerTime > std::numeric_limits<int64_t>::max() - seconds
                        ? std::numeric_limits<int64_t>::max()
                        : m_iServerTime + seconds;
    if (IsOtherMinute(before, m_iServerTime))
        CRaidOpenTimeManager::GetInstance().UpdateOpenTimes(m_iServerTime, 0);
    BattleArenaMatchState::GetInstance().TickSchedule();
    // With 2350 ms elapsed, 2 seconds are added and the mark is put 350 ms back, so the rest
    // counts next time.
    m_uiSecondMark = tickCount - elapsed % 1000;
}

bool CGameServerTimeManager::IsOtherMinute(int64_t before, int64_t after)
{
    const auto minuteOf = [](int64_t time) {
        OS::SystemTime local;
        return OS::TryToLocalTime(time, local) ? static_cast<int32_t>(local.minute) : -1;
    };
    return minuteOf(before) != minuteOf(after);
}

void ServerClockTimerProc(void*, uint32_t, uintptr_t, uint32_t tickCount)
{
    CGameServerTimeManager::GetInstance().Tick(tickCount);
}
