#pragma once
// Knows when the raids that open only at certain times of the week are open, following the server clock
// minute by minute, and shows the countdown of an open raid in the minimap's raid alarm. The schedule is the
// table tb_Maze_OpenControl, whose row ids are group id * 10000 + weekday (1 Sunday .. 7) * 100 + slot (1..20).
#include <cstdint>
#include <map>

class IRaidOpenTimeView;

struct RaidOpenState
{
    uint8_t open = 0;
    // Minutes until opening while closed, until closing while open.
    int32_t minutesLeft = 0;
    uint16_t alarmTextId = 0;
};

class CRaidOpenTimeManager
{
public:
    static constexpr int32_t kGroupFactor = 10000;
    static constexpr int32_t kWeekdayFactor = 100;
    static constexpr int32_t kSlotCount = 20;

    CRaidOpenTimeManager();
    virtual ~CRaidOpenTimeManager() = default;

    static CRaidOpenTimeManager& GetInstance();

    // Null gives back the view that shows nothing.
    void SetView(IRaidOpenTimeView* view);

    void LoadOpenControl();
    void ReleaseOpenControl();
    bool HasOpenControl(int32_t groupId) const;
    // Null for a group without a schedule.
    const RaidOpenState* FindOpenState(int32_t groupId) const;
    // Recomputes the open states; `force` recomputes every group, not only the due ones.
    void UpdateOpenTimes(int64_t serverTime, int32_t force);

private:
    struct Clock
    {
        int32_t weekday = 0;
        int32_t hour = -1;
        int32_t minute = -1;
    };
    static Clock ToClock(int64_t serverTime);
    void Recompute(int32_t groupId, RaidOpenState& state, const Clock& now);
    void CloseAlarm(RaidOpenState& state);
    void ShowAlarm(const RaidOpenState& state);

    IRaidOpenTimeView* m_view;
    std::map<int32_t, RaidOpenState> m_groups;
};
