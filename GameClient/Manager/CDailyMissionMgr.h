#pragma once
// The player's daily missions as the server reports them (main command 36): their states, progress and two
// countdowns, kept in display order, with the countdowns stepped on the client every frame of the play scene.
// What changes is shown through the view start-up hands in (journal, tracker, main quest alarm, minimap alarm).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"

struct STDailyMissionInfo;
struct STDailyMissionGroup;
struct tb_Daily_Mission;
struct tb_Quest_Script;
class IDailyMissionView;

struct DailyMissionInfo
{
    static constexpr int32_t kOffered = 0;
    static constexpr int32_t kAccepted = 1;
    static constexpr int32_t kEnded = 2;
    static constexpr int32_t kCompleted = 3;

    int32_t state = kOffered;
    const tb_Daily_Mission* mission = nullptr; // never null in a stored entry
    const tb_Quest_Script* questText = nullptr;
    std::u16string districtName; // empty when the district or its name is missing
    int32_t progress = 0;
    uint32_t lastTick = 0;
    uint32_t waitingTime = 0; // milliseconds
    uint32_t timeLimit = 0;   // milliseconds
    std::u16string categoryText;
    bool tracked = false;

    int32_t GetId() const;
    uint8_t GetKind() const;
};

class CDailyMissionMgr : public PerFrameCallbackHandler
{
public:
    // The UI texts of the event category and the notices.
    static constexpr uint16_t kEventCategoryText = 49920;
    static constexpr uint16_t kAlarmText = 49337;
    static constexpr uint16_t kCompletedText = 49959;
    static constexpr uint16_t kTimeOutText = 49960;
    static constexpr uint16_t kTimedAcceptText = 49961;
    static constexpr uint16_t kAcceptText = 49962;
    static constexpr uint16_t kNewDayText = 49963;

    CDailyMissionMgr();

    static CDailyMissionMgr& GetInstance();
    // Null gives back the view that shows nothing.
    void SetView(IDailyMissionView* view);

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Adds every mission of the groups (in ascending key order) that is not listed yet, then sorts the list.
    void ReceiveMissionList(const std::map<int32_t, STDailyMissionGroup>& groups);
    bool AddMission(const STDailyMissionInfo& record);
    DailyMissionInfo* FindMission(int32_t missionId);
    void ReceiveMissionUpdate(const STDailyMissionInfo& record);
    void ReceiveMissionAccept(int32_t missionId, bool tracked);
    void ReceiveMissionHelper(int32_t missionId, bool tracked);
    // Both drop every mission and empty the journal's list and the tracker's entries; the first drops the
    // missions before the windows are emptied, the second after.
    void RefreshMissionUI();
    void ClearMissionUI();
    // Over the missions of the category: shown counts those no longer waiting, completed those in state 3.
    bool CountCategoryMissions(const std::u16string& category, int32_t& completed, int32_t& shown) const;
    bool HasAvailableMission() const;
    // Steps the countdowns of the timed and event missions by the ticks since their last step.
    void UpdateTimers();

    const std::vector<DailyMissionInfo>& GetMissions() const { return m_missions; }
    bool IsAlarmDone() const { return m_alarmDone; }
    // Whether mission a is shown before mission b: event missions last, then by district, timed ones last in
    // their district.
    static bool IsShownBefore(const tb_Daily_Mission& a, const tb_Daily_Mission& b);

private:
    void ApplyAlarmVisibility();
    void StepTimer(DailyMissionInfo& mission, uint32_t now);
    void ShowEnd(DailyMissionInfo& mission, uint16_t textId);

    std::vector<DailyMissionInfo> m_missions;
    bool m_alarmDone = false;
    IDailyMissionView* m_view = nullptr;
};
