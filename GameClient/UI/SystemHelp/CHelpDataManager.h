#pragma once
// Help data: help pop-ups, alarms and their read states.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <map>

class CHelpDataManager
{
public:
    virtual ~CHelpDataManager() = default;

    static CHelpDataManager& GetInstance();

    void AllocateSlots();
    void Release();

    // The state of a help alarm: 0 not met yet, 2 done.
    static constexpr uint8_t kAlarmDone = 2;
    void CompleteHelpAlarm(int32_t alarmId) { m_alarmStates[alarmId] = kAlarmDone; }
    uint8_t GetHelpAlarmState(int32_t alarmId) const
    {
        const auto found = m_alarmStates.find(alarmId);
        return found == m_alarmStates.end() ? 0 : found->second;
    }

private:
    std::map<int32_t, uint8_t> m_alarmStates;
};
