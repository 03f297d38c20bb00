#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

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
