#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <algorithm>

namespace
{
constexpr uint32_t kMissionMillisecondsPerSecond = 1000;
} // namespace

namespace
{
constexpr uint8_t kAlramSubEpisodeType = 1;
constexpr uint16_t kAlramHiddenQuestHeader = 49917;

// The quest an entry of the episode shows: its first quest that is not complete; 0 when it is ready to report.
int32_t AlramShownCondition(const EpisodeInfo& episode)
{
    if (episode.status == CQuestMgr::kEpisodeDone) return 0;
    for (const auto& quest : episode.quests)
        if (quest && !quest->IsComplete()) return quest->id;
    return 0;
}

// The place a quest leads to: its district, its maze group with the first maze and its sector.
NaviLocation AlramQuestDestination(const tb_Quest_Condition& quest)
{
    NaviLocation place;
    place.district = static_cast<uint16_t>(quest.naviDistrict);
    place.mazeGroup = static_cast<uint16_t>(quest.naviMazeGroup);
    place.mazeId = static_cast<int32_t>(quest.naviMazeIds[0]);
    place.sector = static_cast<uint16_t>(quest.naviSectors[0]);
    return place.Normalised();
}

// The episode's first quest that is not complete, with its row; null when every quest is complete.
const QuestInfo* AlramOpenQuest(const EpisodeInfo& episode)
{
    for (const auto& quest : episode.quests)
        if (quest && quest->record && !quest->IsComplete()) return quest.get();
    return nullptr;
}
} // namespace

template <class Operation> void QuestAlramDialog_cl::ForEachEntry(Operation operation)
{
    for (const std::unique_ptr<QuestAlram>& entry : m_tracked)
        operation(*entry);
    if (m_temporary) operation(*m_temporary);
}

void QuestAlramDialog_cl::OnWarp(int32_t portalId)
{
    int32_t advanced = 0;
    ForEachEntry([&](QuestAlram& entry) { advanced += entry.OnWarp(portalId) ? 1 : 0; });
    CDebugLog::GetInstance()->ShowLog(0, "QuestAlramDialog_cl::OnWarp>> portal %d, %d entries moved on", portalId,
                                      advanced);
}

void QuestAlramDialog_cl::ClearAllNavigation()
{
    ForEachEntry([](QuestAlram& entry) { entry.ClearNavigation(); });
}

QuestAlram& QuestAlramDialog_cl::AddTrackedEntry(uint32_t episodeId, int32_t conditionId)
{
    return *m_tracked.emplace_back(std::make_unique<QuestAlram>(episodeId, conditionId));
}

std::vector<std::unique_ptr<QuestAlram>>::const_iterator QuestAlramDialog_cl::FindTracked(uint32_t episodeId) const
{
    return std::find_if(m_tracked.begin(), m_tracked.end(),
                        [&](const std::unique_ptr<QuestAlram>& entry) { return entry->GetEpisodeId() == episodeId; });
}

bool QuestAlramDialog_cl::AddAlram(uint32_t episodeId)
{
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindQuest(episodeId);
    if (!episode || IsShown(episodeId) || m_tracked.size() >= kMaxTrackedEpisodes) return false;
    AddTrackedEntry(episodeId, AlramShownCondition(*episode));
    const tb_Quest_Episode& row = *episode->record;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Quest_Script* script = tables ? tables->GetQuestScript(row.questScriptId) : nullptr;
    const std::u16string title = script ? std::u16string(script->title) : std::u16string();
    const int32_t level = row.requiredLevel;
    const bool lowLevel = row.episodeType == kAlramSubEpisodeType && CQuestMgr::GetInstance().GetPlayerLevel() >= level + 7;
    InvokeRoot("AddQuestAlarm", VScaleformValueArg{VScaleformValue(episodeId), VScaleformValue(int32_t{row.episodeType}),
                                                   VScaleformValue(title.c_str()), VScaleformValue(episode->tracked != 1),
                                                   VScaleformValue(level), VScaleformValue(lowLevel)});
    return true;
}

void QuestAlramDialog_cl::RemoveAlram(uint32_t episodeId, int32_t reason)
{
    const auto shown = FindTracked(episodeId);
    if (shown == m_tracked.end()) return;
    InvokeRoot("RemoveAlram", VScaleformValueArg{VScaleformValue(episodeId), VScaleformValue(reason)});
    m_tracked.erase(shown);
}

void QuestAlramDialog_cl::UpdateConditionAlram(uint32_t conditionId, bool)
{
    const QuestInfo* quest = CQuestMgr::GetInstance().FindQuestState(conditionId);
    if (!quest || !quest->episode) return;
    const uint32_t episodeId = static_cast<uint32_t>(quest->episode->id);
    const auto shown = FindTracked(episodeId);
    if (shown == m_tracked.end()) return;
    (*shown)->SetConditionId(AlramShownCondition(*quest->episode));
}

void QuestAlramDialog_cl::ArrangeAlramBtn() const
{
    InvokeRoot("ArrangeAlramBtn");
}

void QuestAlramDialog_cl::ClearAllAlram()
{
    InvokeRoot("ClearAllAlram");
    m_tracked.clear();
}

void QuestAlramDialog_cl::ShowHiddenQuest(const HiddenQuestInfo& quest) const
{
    const std::u16string header = GetUIString(kAlramHiddenQuestHeader);
    InvokeRoot("ShowHiddenQuestAlram", VScaleformValueArg{VScaleformValue(header.c_str()), VScaleformValue(quest.text.c_str())});
    UpdateHiddenQuest(quest);
}

void QuestAlramDialog_cl::UpdateHiddenQuest(const HiddenQuestInfo& quest) const
{
    const int32_t goal = quest.record ? static_cast<int32_t>(quest.record->goal) : 0;
    InvokeRoot("UpdateHideHiddenQuestAlram", VScaleformValueArg{VScaleformValue(quest.value), VScaleformValue(goal)});
}

void QuestAlramDialog_cl::EndHiddenQuest(uint8_t result) const
{
    InvokeRoot("HideHiddenQuestAlram", VScaleformValueArg{VScaleformValue(result == 1)});
}

void QuestAlramDialog_cl::ClearAllMissionAlram()
{
    m_missionEntries.clear();
    InvokeRoot("ClearAllMissionAlram");
}

void QuestAlramDialog_cl::AddMissionAlram(const DailyMissionInfo& mission)
{
    if (std::find(m_missionEntries.begin(), m_missionEntries.end(), mission.GetId()) == m_missionEntries.end())
        m_missionEntries.push_back(mission.GetId());
    const std::u16string title = mission.questText ? std::u16string(mission.questText->title) : std::u16string();
    InvokeRoot("AddMissionAlram", VScaleformValueArg{VScaleformValue(mission.GetId()), VScaleformValue(title),
                                                     VScaleformValue(mission.progress)});
}

void QuestAlramDialog_cl::UpdateMissionAlram(const DailyMissionInfo& mission) const
{
    const auto secondsLeft = static_cast<int32_t>(mission.timeLimit / kMissionMillisecondsPerSecond);
    InvokeRoot("UpdateMissionAlram", VScaleformValueArg{VScaleformValue(mission.GetId()),
                                                        VScaleformValue(mission.progress), VScaleformValue(secondsLeft)});
}

void QuestAlramDialog_cl::RemoveMissionAlram(int32_t missionId, int32_t state)
{
    std::erase(m_missionEntries, missionId);
    InvokeRoot("RemoveMissionAlram", VScaleformValueArg{VScaleformValue(missionId), VScaleformValue(state)});
}

VEventBox* QuestAlramDialog_cl::QuestNavi(uint32_t episodeId, const NaviLocation& playerPlace)
{
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindEpisode(episodeId);
    const QuestInfo* quest = episode ? AlramOpenQuest(*episode) : nullptr;
    if (!quest) return nullptr;
    if (!m_navigatorBuilt)
    {
        m_navigator.Build();
        m_navigatorBuilt = true;
    }
    const NaviRoute route = m_navigator.FindStartPoint(playerPlace, AlramQuestDestination(*quest->record));
    if (route.empty()) return nullptr;
    const int32_t boxId = route.size() == 1 ? static_cast<int32_t>(quest->record->naviEventBoxId)
                                            : static_cast<int32_t>(route.front().second->portalId);
    VEventBox* box = VGamePlugInSceneManager::GetInstance().FindLastEventBox(boxId);
    if (!box) CDebugLog::GetInstance()->ShowLog(2, "QuestNavi>> Not exist portal ID : %d", boxId);
    return box;
}
