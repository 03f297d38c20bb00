#include "GameClient/Manager/CQuestMgr.h"

CQuestMgr& CQuestMgr::GetInstance()
{
    static CQuestMgr instance;
    return instance;
}

void CQuestMgr::Init()
{
}

void CQuestMgr::Release()
{
    m_episodes.clear();
    m_completedEpisodes.clear();
    m_episodeAlarms.clear();
    m_conditions.clear();
    m_entries.clear();
    m_hiddenQuestRunning = false;
}

void CQuestMgr::AddEpisode(uint32_t episodeId, int32_t status)
{
    m_episodes[episodeId] = status;
}

void CQuestMgr::RemoveEpisode(uint32_t episodeId)
{
    m_episodes.erase(episodeId);
}

int32_t CQuestMgr::GetEpisodeStatus(uint32_t episodeId) const
{
    const auto it = m_episodes.find(episodeId);
    return it != m_episodes.end() ? it->second : kEpisodeNone;
}

int32_t CQuestMgr::IsCompleteEpisode(uint32_t episodeId) const
{
    return GetEpisodeStatus(episodeId) == kEpisodeComplete || m_completedEpisodes.count(episodeId) ? 1 : 0;
}

int32_t CQuestMgr::IsRegisterEpisodeAlarm(uint32_t episodeId) const
{
    const auto it = m_episodeAlarms.find(episodeId);
    return it != m_episodeAlarms.end() && it->second ? 1 : 0;
}

int32_t CQuestMgr::IsCompleteCondition(uint32_t conditionId) const
{
    const auto it = m_conditions.find(conditionId);
    return it != m_conditions.end() && (it->second == kConditionComplete || it->second == kConditionDone) ? 1 : 0;
}

void CQuestMgr::SetQuestEntry(uint32_t entryId, int32_t state, uint32_t prerequisite)
{
    m_entries[entryId] = QuestEntry{state, prerequisite};
}

int32_t CQuestMgr::IsProgressCondition(uint32_t entryId) const
{
    const auto it = m_entries.find(entryId);
    if (it == m_entries.end() || it->second.state != kEntryInProgress) return 0;
    const uint32_t prerequisite = it->second.prerequisite;
    return prerequisite == kNoPrerequisite || IsCompleteCondition(prerequisite) ? 1 : 0;
}
