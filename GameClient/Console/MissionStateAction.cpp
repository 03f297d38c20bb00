/*
 * Logs the state of missions and collections as a series of lines, one helper for each topic, run
 * in a fixed order by Do. The helpers share no data and read their managers or dialogs directly. A
 * topic with nothing to show, such as a missing dialog or an unknown week group, simply logs no
 * line and does not stop the others.
 */
#include "GameClient/Console/MissionStateAction.h"

#include <string>

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Both times are divided by 1000 as whole numbers, which drops the rest: 59999 is logged as 59,
// and anything below 1000 as 0.
void LogDailyMissions()
{
    for (const DailyMissionInfo& mission : CDailyMissionMgr::GetInstance().GetMissions())
        CDebugLog::GetInstance()->ShowLog(
            0, "MissionState>> daily %d kind(%d) state(%d) progress(%d) tracked(%d) wait(%u) limit(%u)",
            mission.GetId(), mission.GetKind(), mission.state, mission.progress, mission.tracked ? 1 : 0,
            mission.waitingTime / 1000, mission.timeLimit / 1000);
}

// The count comes from the tracker dialog itself, not from the mission manager, so it can be held
// against the number of tracked(1) lines above it.
void LogTracker()
{
    if (const QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>())
        CDebugLog::GetInstance()->ShowLog(0, "MissionState>> tracker missions(%d)", tracker->GetMissionAlramCount());
}

// Whether the quest journal is open, and the journal tab the quest manager holds for it.
void LogJournal()
{
    // The tab is kept by the quest manager and not by the dialog, yet it is logged only when the
    // dialog exists.
    if (const QuestDialog_cl* journal = FindDialog<QuestDialog_cl>())
        CDebugLog::GetInstance()->ShowLog(0, "MissionState>> journal open(%d) tab(%d)", journal->IsOpen() ? 1 : 0,
                                          CQuestMgr::GetInstance().GetJournalTab());
}

// The parts are written as one digit each, in their stored order: 1 for any value other than 0.
// Parts holding 5, 0 and 7 read "101". The number before them is the collection's own partCount
// and is not counted from these digits.
void LogCollections()
{
    for (const SoulMetryInfo& collection : CSoulMetryMgr::GetInstance().GetCollections())
    {
        std::string parts;
        for (const int32_t part : collection.parts)
            parts += part != 0 ? '1' : '0';
        CDebugLog::GetInstance()->ShowLog(0, "MissionState>> collection %d state(%d) parts(%d %s) new(%d)",
                                          collection.GetId(), collection.state, collection.partCount, parts.c_str(),
                                          collection.newFlag);
    }
}

// The week group the weekly mission dialog shows: its id, its week reward state and its number of days, then
// each day's missions with their states and progress.
void LogWeeklyGroup()
{
    const CWeeklyMissionManager& weekly = CWeeklyMissionManager::GetInstance();
    const CWeeklyMissionManager::WeekGroupState* group = weekly.FindWeekGroupState(weekly.GetSelectedGroup());
    // When the selected group has no state, nothing is logged for the week, not even the summary
    // line.
    if (!group) return;
    CDebugLog::GetInstance()->ShowLog(0, "MissionState>> weekly selected(%d) reward(%d) days(%d)",
                                      weekly.GetSelectedGroup(), group->values[2],
                                      static_cast<int32_t>(group->groups.size()));
    // A day without entries adds no line here but still counts in days(..) above, so that number
    // can exceed the days listed.
    for (const auto& [dayId, day] : group->groups)
        for (const STWeeklyMissionEntry& mission : day.entries)
            CDebugLog::GetInstance()->ShowLog(0, "MissionState>> weekly day %d mission %d state(%d) progress(%d)",
                                              dayId, mission.missionId, mission.state, mission.value);
}
} // namespace

bool MissionStateAction::Do(const VArgList&)
{
    LogDailyMissions();
    LogTracker();
    LogJournal();
    LogCollections();
    LogWeeklyGroup();
    return true;
}
