/*
 * Holds the player's daily missions, follows the server's messages about them and counts their
 * timers down between messages. ReceiveMissionList adds and sorts the missions; later messages
 * find one by id, change it and tell the view. The scene update callback drives the timers, and
 * shows the mission alarm once the district states are loaded. All display goes through m_view,
 * which is never null because a silent view takes its place.
 */
#include "GameClient/Manager/CDailyMissionMgr.h"

#include <algorithm>

#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/IDailyMissionView.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/Clock.h"

namespace
{
constexpr uint32_t kDailyMissionMsPerSecond = 1000;

// Stands for the windows until start-up hands in the real ones: nothing is shown and the play scene never runs.
class NoDailyMissionView final : public IDailyMissionView
{
public:
    bool IsPlaySceneRunning() const override { return false; }
    std::u16string FormatUIText(uint16_t, const std::u16string&) const override { return {}; }
    bool HasMissionWindows() const override { return false; }
    bool HasJournal() const override { return false; }
    bool IsJournalOpen() const override { return false; }
    bool HasTracker() const override { return false; }
    bool HasMiniMap() const override { return false; }
    void ClearMissionList() override {}
    void FillMissionList() override {}
    void AddMissionInfo(const DailyMissionInfo&) override {}
    void SetMissionInfo(int32_t) override {}
    void ClearAllMissionAlram() override {}
    void AddMissionAlram(const DailyMissionInfo&) override {}
    void UpdateMissionAlram(const DailyMissionInfo&) override {}
    void RemoveMissionAlram(int32_t, int32_t) override {}
    void SetQuestMainAlram(const std::u16string&) override {}
    void SetDailyMissionAlarmVisible(bool) override {}
    void SetDailyMissionTalkBoxVisible(bool) override {}
    void SetDailyMissionAlarmText(const std::u16string&) override {}
    void SetDailyMissionEventVisible(bool) override {}
};

// It holds no data, so this one object can stand in whenever no real view is set.
NoDailyMissionView g_noDailyMissionView;

uint32_t DailyMissionMilliseconds(int32_t seconds)
{
    // The product is kept in unsigned 32 bits, which hold up to 4,294,967 seconds, a little under
    // 50 days. 90 seconds become 90,000.
    return static_cast<uint32_t>(seconds) * kDailyMissionMsPerSecond;
}

bool IsDailyMissionCountedDown(const DailyMissionInfo& mission)
{
    // Events are counted down only for their waiting time; StepTimer leaves their time limit
    // alone.
    return mission.GetKind() == tb_Daily_Mission::kTimed || mission.GetKind() == tb_Daily_Mission::kEvent;
}

bool HasDailyMissionEnded(int32_t state)
{
    return state == DailyMissionInfo::kEnded || state == DailyMissionInfo::kCompleted;
}

std::u16string DailyMissionUIText(uint16_t textId)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(textId);
    return row ? std::u16string(row->text) : std::u16string();
}

std::u16string DailyMissionDistrictName(uint32_t districtColumn)
{
    // An unknown district gives an empty name, not a failure.
    const tb_district* district = GameTableManager::GetInstance()->GetDistrict(static_cast<int16_t>(districtColumn));
    return district ? DailyMissionUIText(district->nameTextId) : std::u16string();
}
} // namespace

int32_t DailyMissionInfo::GetId() const
{
    // The row pointer is not checked here; AddMission guarantees it by storing no mission without
    // a table row.
    return static_cast<int32_t>(mission->id);
}

uint8_t DailyMissionInfo::GetKind() const
{
    return mission->kind;
}

CDailyMissionMgr::CDailyMissionMgr() : m_view(&g_noDailyMissionView)
{
}

void CDailyMissionMgr::SetView(IDailyMissionView* view)
{
    // Null brings the silent view back. The pointer itself is kept, so a view must stay alive
    // until another is set.
    m_view = view ? view : &g_noDailyMissionView;
}

// Sorts by district, with untimed missions before timed ones inside a district and all events at
// the end. In district 2, untimed mission 9 comes before timed mission 5, and event 1 follows
// both. Two untimed missions of one district count as equal, so their order is not fixed; the
// result must be false both ways for equals, as std::sort requires.
bool CDailyMissionMgr::IsShownBefore(const tb_Daily_Mission& a, const tb_Daily_Mission& b)
{
    const bool aEvent = a.kind == tb_Daily_Mission::kEvent;
    const bool bEvent = b.kind == tb_Daily_Mission::kEvent;
    if (aEvent && bEvent) return a.id < b.id;
    if (aEvent != bEvent) return bEvent;
    if (a.districtId != b.districtId) return a.districtId < b.districtId;
    const bool aTimed = a.kind == tb_Daily_Mission::kTimed;
    const bool bTimed = b.kind == tb_Daily_Mission::kTimed;
    if (aTimed && bTimed) return a.id < b.id;
    return !aTimed && bTimed;
}

void CDailyMissionMgr::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Other callbacks that reach this handler are ignored, so the timers step only at the
    // beginning of a scene update.
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneBegin) return;
    if (!m_view->IsPlaySceneRunning()) return;
    UpdateTimers();
    // The flag is set only once the district states are there, so the check repeats each update
    // until then. HasAvailableMission needs those states to know a district's points.
    if (m_alarmDone || !CSharePointManager::GetInstance().AreDistrictStatesLoaded()) return;
    m_alarmDone = true;
    ApplyAlarmVisibility();
}

void CDailyMissionMgr::ApplyAlarmVisibility()
{
    if (!m_view->HasMiniMap()) return;
    const bool available = HasAvailableMission();
    m_view->SetDailyMissionAlarmVisible(available);
    m_view->SetDailyMissionTalkBoxVisible(available);
    // The text is needed only when the alarm is visible.
    if (available) m_view->SetDailyMissionAlarmText(DailyMissionUIText(kAlarmText));
}

void CDailyMissionMgr::ReceiveMissionList(const std::map<int32_t, STDailyMissionGroup>& groups)
{
    // The list is added to, not replaced: AddMission passes over ids already held and ids without
    // a table row.
    for (const auto& [key, group] : groups)
        for (const STDailyMissionInfo& record : group.missions)
            AddMission(record);
    // Sorting moves the missions in memory, so a pointer from FindMission must not be held across
    // it. It comes before the view is filled so that the windows are told of a finished order.
    std::sort(m_missions.begin(), m_missions.end(), [](const DailyMissionInfo& a, const DailyMissionInfo& b)
              { return IsShownBefore(*a.mission, *b.mission); });
    m_view->FillMissionList();
    bool eventOpen = false;
    for (const DailyMissionInfo& mission : m_missions)
    {
        if (mission.tracked) m_view->AddMissionAlram(mission);
        // One event whose waiting time is over is enough to show the event mark.
        eventOpen = eventOpen || (mission.GetKind() == tb_Daily_Mission::kEvent && mission.waitingTime == 0);
    }
    ApplyAlarmVisibility();
    if (m_view->HasMiniMap()) m_view->SetDailyMissionEventVisible(eventOpen);
}

bool CDailyMissionMgr::AddMission(const STDailyMissionInfo& record)
{
    // A mission already held keeps its state and timers; changes to it come through
    // ReceiveMissionUpdate.
    if (FindMission(record.missionId)) return false;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Daily_Mission* row = tables->GetDailyMission(static_cast<uint32_t>(record.missionId));
    // The row is checked before the entry is created, so no mission in the list has a null row.
    // The sort, GetId and GetKind rely on this.
    if (!row) return false;
    DailyMissionInfo& mission = m_missions.emplace_back();
    mission.mission = row;
    mission.state = record.state;
    mission.progress = record.progress;
    mission.tracked = record.flag != 0;
    mission.waitingTime = DailyMissionMilliseconds(record.firstDuration);
    mission.timeLimit = DailyMissionMilliseconds(record.secondDuration);
    // Counting starts at the moment of receipt, so the first timer step takes off only the time
    // since then.
    mission.lastTick = OS::GetTickCount();
    mission.questText = tables->GetQuestScript(row->questScriptId);
    mission.districtName = DailyMissionDistrictName(row->districtId);
    // All events share one category text, while other missions are grouped by district name.
    // CountCategoryMissions compares this text exactly.
    mission.categoryText = row->kind == tb_Daily_Mission::kEvent ? DailyMissionUIText(kEventCategoryText) : mission.districtName;
    return true;
}

DailyMissionInfo* CDailyMissionMgr::FindMission(int32_t missionId)
{
    // The pointer is valid only until the list grows, is sorted or is cleared.
    for (DailyMissionInfo& mission : m_missions)
        if (mission.GetId() == missionId) return &mission;
    return nullptr;
}

void CDailyMissionMgr::ReceiveMissionUpdate(const STDailyMissionInfo& record)
{
    DailyMissionInfo* mission = FindMission(record.missionId);
    if (!mission) return;
    mission->state = record.state;
    mission->progress = record.progress;
    // With the limit at 0 StepTimer sees no change of second for an ended timed mission and
    // redraws nothing.
    if (mission->state == DailyMissionInfo::kEnded) mission->timeLimit = 0;
    m_view->SetMissionInfo(mission->GetId());
    if (mission->tracked) m_view->UpdateMissionAlram(*mission);
    // Completion is announced for every kind, but running out only for timed missions.
    if (mission->state == DailyMissionInfo::kCompleted)
        ShowEnd(*mission, kCompletedText);
    else if (mission->state == DailyMissionInfo::kEnded && mission->GetKind() == tb_Daily_Mission::kTimed)
        ShowEnd(*mission, kTimeOutText);
    // The change may have taken away the last mission on offer, or brought one back, so the alarm
    // is worked out anew.
    if (m_view->HasMiniMap()) m_view->SetDailyMissionAlarmVisible(HasAvailableMission());
}

// The tracker entry goes with the notice; the tracked flag stays, as the server has not switched it off.
void CDailyMissionMgr::ShowEnd(DailyMissionInfo& mission, uint16_t textId)
{
    m_view->SetQuestMainAlram(DailyMissionUIText(textId));
    m_view->RemoveMissionAlram(mission.GetId(), mission.state);
    m_view->SetMissionInfo(mission.GetId());
}

void CDailyMissionMgr::ReceiveMissionAccept(int32_t missionId, bool tracked)
{
    DailyMissionInfo* mission = FindMission(missionId);
    // Without the journal the whole message is dropped, and the state stays as it was.
    if (!mission || !m_view->HasJournal()) return;
    const uint16_t textId = mission->GetKind() == tb_Daily_Mission::kTimed ? kTimedAcceptText : kAcceptText;
    m_view->SetQuestMainAlram(m_view->FormatUIText(textId, mission->districtName));
    // State and flag are set before the view is called, so a view that reads the mission sees the
    // new values.
    mission->state = DailyMissionInfo::kAccepted;
    mission->tracked = tracked;
    m_view->SetMissionInfo(missionId);
    if (tracked) m_view->AddMissionAlram(*mission);
}

void CDailyMissionMgr::ReceiveMissionHelper(int32_t missionId, bool tracked)
{
    DailyMissionInfo* mission = FindMission(missionId);
    if (!mission) return;
    mission->tracked = tracked;
    if (tracked)
        m_view->AddMissionAlram(*mission);
    else
        m_view->RemoveMissionAlram(missionId, mission->state);
    m_view->SetMissionInfo(missionId);
}

void CDailyMissionMgr::RefreshMissionUI()
{
    // The missions go first here, so a view that looks at the list while clearing finds it empty;
    // ClearMissionUI clears the windows while the missions still exist. Both reset the alarm flag,
    // which lets a later scene update show the alarm again.
    m_missions.clear();
    m_view->ClearMissionList();
    m_view->ClearAllMissionAlram();
    m_alarmDone = false;
}

void CDailyMissionMgr::ClearMissionUI()
{
    m_view->ClearMissionList();
    m_view->ClearAllMissionAlram();
    m_missions.clear();
    m_alarmDone = false;
}

bool CDailyMissionMgr::CountCategoryMissions(const std::u16string& category, int32_t& completed,
                                             int32_t& shown) const
{
    // The counts start from 0, so a category that matches nothing gives 0 and 0, and the result is
    // still true. A completed mission is counted even while its waiting time runs, so the two
    // numbers are independent.
    completed = 0;
    shown = 0;
    for (const DailyMissionInfo& mission : m_missions)
    {
        if (mission.categoryText != category) continue;
        shown += mission.waitingTime == 0 ? 1 : 0;
        completed += mission.state == DailyMissionInfo::kCompleted ? 1 : 0;
    }
    return true;
}

bool CDailyMissionMgr::HasAvailableMission() const
{
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (const DailyMissionInfo& mission : m_missions)
    {
        // A mission counts as available when it is offered, its wait is over and its district has
        // points other than 0.
        if (mission.state != DailyMissionInfo::kOffered || mission.waitingTime != 0) continue;
        const auto* district = sharePoints.GetSharePoint(static_cast<int32_t>(mission.mission->districtId));
        if (district && district->points != 0) return true;
    }
    return false;
}

void CDailyMissionMgr::UpdateTimers()
{
    // Without a mission there is nothing to count down: the windows are not even looked for.
    if (m_missions.empty() || !m_view->HasMissionWindows()) return;
    // One tick value serves the whole pass. A skipped pass loses no time, because each mission
    // keeps its own last tick and the next pass takes off the entire gap.
    const uint32_t now = OS::GetTickCount();
    for (DailyMissionInfo& mission : m_missions)
        if (IsDailyMissionCountedDown(mission)) StepTimer(mission, now);
}

void CDailyMissionMgr::StepTimer(DailyMissionInfo& mission, uint32_t now)
{
    const uint32_t elapsed = OS::TicksElapsed(mission.lastTick, now);
    // The tick is stored before any return below, or the same time would be taken off twice.
    mission.lastTick = now;
    if (mission.state == DailyMissionInfo::kOffered && mission.waitingTime > 0)
    {
        // Taking the smaller value keeps the unsigned number from wrapping: 500 left with 600
        // elapsed gives 0.
        mission.waitingTime -= std::min(mission.waitingTime, elapsed);
        if (mission.waitingTime > 0) return;
        m_view->AddMissionInfo(mission);
        if (mission.GetKind() == tb_Daily_Mission::kEvent && m_view->HasMiniMap())
            m_view->SetDailyMissionEventVisible(true);
        // The time limit is not touched in the pass that ends the wait, so the 100 left over in
        // that example is not charged to it.
        return;
    }
    // From here on only timed missions remain, and their limit runs while they are merely offered
    // as well as after they are accepted.
    if (mission.GetKind() != tb_Daily_Mission::kTimed) return;
    const uint32_t old = mission.timeLimit;
    mission.timeLimit -= std::min(old, elapsed);
    // The mission ends here without waiting for a server message. One that arrives with a limit of
    // 0 and is neither waiting nor ended does so on its first step.
    if (mission.timeLimit == 0 && !HasDailyMissionEnded(mission.state))
    {
        if (mission.state == DailyMissionInfo::kAccepted && mission.tracked)
        {
            mission.tracked = false;
            // The ended state is passed outright because the mission's own state is still the
            // accepted one at this point.
            m_view->RemoveMissionAlram(mission.GetId(), DailyMissionInfo::kEnded);
        }
        mission.state = DailyMissionInfo::kEnded;
        m_view->SetMissionInfo(mission.GetId());
        return;
    }
    // The display changes only with the whole second: 61,200 to 61,184 stays at 61 and stops here,
    // while 61,008 to 60,992 goes from 61 to 60 and redraws.
    if (old / kDailyMissionMsPerSecond == mission.timeLimit / kDailyMissionMsPerSecond) return;
    if (!HasDailyMissionEnded(mission.state) && m_view->IsJournalOpen()) m_view->SetMissionInfo(mission.GetId());
    // The tracker is updated even with the journal closed, but only for an accepted mission that
    // is being tracked.
    if (mission.state == DailyMissionInfo::kAccepted && mission.tracked) m_view->UpdateMissionAlram(mission);
}
