#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint32_t kMissionMillisecondsPerSecond = 1000;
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
