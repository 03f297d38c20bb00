#pragma once
// Weekly missions and their rewards: the week groups the server sends (main command 50), the current day of each
// from the server clock, the weekly mission dialog and the minimap's weekly-mission alarm. Once per frame of a
// ready play scene it notices the end of the week and a change of the maze kind of the player's place.
#include <array>
#include <cstdint>
#include <map>

#include "GameClient/Manager/PerFrameCallbackHandler.h"
#include "GameClient/Network/Records/FeatureRecords.h"

struct tb_Week_Day;
class IWeeklyMissionView;

class CWeeklyMissionManager : public PerFrameCallbackHandler
{
public:
    // The group as received: group id, a byte not read here and the week reward state, start and end, its days.
    using WeekGroupState = STWeeklyMissionList;
    static constexpr int32_t kNoDay = -1;
    static constexpr int32_t kMostDays = 7;
    static constexpr int32_t kOutsideMazes = 14;
    static constexpr int64_t kSecondsPerDay = 86400;
    // Mission states and week reward states.
    static constexpr uint8_t kClaimable = 1;
    static constexpr uint8_t kRewarded = 2;
    static constexpr uint16_t kAlarmButtonText = 41316;

    CWeeklyMissionManager();

    static CWeeklyMissionManager& GetInstance();
    // Null gives back the view that shows nothing and knows no server time.
    void SetView(IWeeklyMissionView* view);

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    void ReceiveWeeklyMissionList(const WeekGroupState& state);
    void UpdateWeeklyMission(const STWeeklyMissionEntry& update);
    void ReceiveMissionReward(uint8_t groupId, int16_t dayId, int32_t missionId, int32_t result);
    // The selected group's week reward is marked taken.
    void ReceiveWeekReward(int32_t result);
    void OpenWeeklyMissionDialog(int32_t groupId);
    void SelectDay(int32_t index);
    void ShowDay(int32_t dayId);
    void RefreshDayProgress();
    void RefreshGroup(int32_t groupId, bool updateWeekState);

    STWeeklyMissionEntry* FindMission(int32_t dayId, int32_t missionId);
    bool HasOpenDays() const { return m_openDays > 0; }
    // The day id of the group's current day from the server clock; kNoDay outside its period or without a time.
    int32_t GetDayIndex(int32_t groupId) const;
    int32_t CountOpenDays(int32_t groupId) const;
    WeekGroupState* FindWeekGroupState(int32_t groupId);
    const WeekGroupState* FindWeekGroupState(int32_t groupId) const;
    // Hides every group's alarm and forgets the groups and the day records.
    void ClearAll();
    void Reset() { ClearAll(); }

    int32_t GetSelectedGroup() const { return m_selectedGroup; }
    int32_t GetSelectedDayIndex() const { return m_selectedDayIndex; }
    const std::array<int32_t, kMostDays>& GetDayIds() const { return m_dayIds; }
    int32_t GetOpenDays() const { return m_openDays; }
    bool IsFirstList() const { return m_firstList != 0; }
    // The play scene's activation takes the dialog's first opening: true once when the first list has brought open
    // days; the dialog then has its notice.
    bool TakePendingPopup();
    bool HasDialogNotice() const { return m_dialogNotice != 0; }
    // The dialog that opened by itself has been closed.
    void ClearDialogNotice() { m_dialogNotice = 0; }

private:
    static uint8_t GroupIdOf(const WeekGroupState& state) { return state.values[0]; }
    static uint8_t& WeekRewardStateOf(WeekGroupState& state) { return state.values[2]; }
    static uint8_t WeekRewardStateOf(const WeekGroupState& state) { return state.values[2]; }
    void ShowGroupHeader(const WeekGroupState& state);
    void ShowAlarm(int32_t groupId);
    void SetAlarmsForMazeKind(int32_t mazeKind);

    std::map<uint8_t, WeekGroupState> m_groups;
    std::map<int32_t, const tb_Week_Day*> m_dayRecords;
    int32_t m_selectedGroup = -1;
    int32_t m_selectedDayIndex = 0;
    std::array<int32_t, kMostDays> m_dayIds{};
    int32_t m_openDays = 0;
    int32_t m_dayCount = 0;
    int32_t m_lastMazeKind = kOutsideMazes;
    uint8_t m_firstList = 0;
    uint8_t m_dialogNotice = 0;
    IWeeklyMissionView* m_view = nullptr;
};
