#pragma once
// The client's copy of the running world event: the world's and the character's registered amounts, the reward
// states and today's reward. The event messages fill it; the world event window and the quick menu read it. A
// report for another event than the one the server last described changes nothing.
#include <cstdint>

#include "GameClient/Network/Records/FeatureRecords.h"

class CWorldEventManager
{
public:
    static constexpr uint8_t kDailyRewardReceived = 2;

    virtual ~CWorldEventManager() = default;

    static CWorldEventManager& GetInstance();

    // No event: id 0, nothing registered, no rewards.
    void Reset();
    void Release() { Reset(); }
    // The whole state of the event, its rewards in the message's order.
    void SetEventInfo(const STWorldEventInfo& info);
    void UpdateRegistration(int32_t eventId, int32_t worldAmount, int32_t myAmount, int32_t registeredAmount,
                            uint8_t dailyRewardState);
    // The first reward of the id is received with the value; an unlisted one is added as received.
    void SetRewardReceived(int32_t eventId, uint8_t value, int32_t rewardId);
    void SetDailyRewardReceived(int32_t eventId);

    int32_t GetEventId() const { return m_state.eventId; }
    int32_t GetWorldAmount() const { return m_state.values[0]; }
    int32_t GetMyAmount() const { return m_state.values[1]; }
    uint8_t GetDailyRewardState() const { return m_state.state; }
    const std::vector<STWorldEventReward>& GetRewards() const { return m_state.rewards; }
    int32_t GetLastRegisteredAmount() const { return m_lastRegisteredAmount; }

private:
    STWorldEventInfo m_state;
    int32_t m_lastRegisteredAmount = 0;
};
