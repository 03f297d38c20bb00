/*
 * Keeps one copy of the event's state: a full message replaces it, and later reports patch single
 * fields of it.
 */
#include "GameClient/Manager/CWorldEventManager.h"

void CWorldEventManager::Reset()
{
    m_state = STWorldEventInfo{};
    m_lastRegisteredAmount = 0;
}

void CWorldEventManager::SetEventInfo(const STWorldEventInfo& info)
{
    // The copy below leaves m_lastRegisteredAmount alone, so this reset is what clears the amount
    // of the event before.
    Reset();
    m_state = info;
}

void CWorldEventManager::UpdateRegistration(int32_t eventId, int32_t worldAmount, int32_t myAmount,
                                            int32_t registeredAmount, uint8_t dailyRewardState)
{
    if (eventId != m_state.eventId) return;
    m_state.values = {worldAmount, myAmount};
    m_lastRegisteredAmount = registeredAmount;
    m_state.state = dailyRewardState;
}

void CWorldEventManager::SetRewardReceived(int32_t eventId, uint8_t value, int32_t rewardId)
{
    m_state.ApplyReward({eventId, value, rewardId});
}

void CWorldEventManager::SetDailyRewardReceived(int32_t eventId)
{
    if (eventId == m_state.eventId) m_state.state = kDailyRewardReceived;
}
