#include "GameClient/Manager/CQuestMgr.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"

#include <array>

namespace
{
constexpr uint8_t kRepeatableEpisode = 2;
constexpr uint8_t kTalkQuest = 0;
constexpr uint8_t kFurtherNpcQuest = 5;
constexpr uint8_t kNpcTarget = 0;
// The episode types in the order the NPC mark asks them, and the marks in the order they win.
constexpr std::array<uint8_t, 4> kMarkTypeOrder = {0, 3, 1, 2};
constexpr std::array<int32_t, 5> kMarkPriority = {CQuestMgr::kNpcTalkCondition, CQuestMgr::kEpisodeDone,
                                                  CQuestMgr::kEpisodeIssue, CQuestMgr::kEpisodeProgress,
                                                  CQuestMgr::kEpisodePreIssue};

const tb_Quest_Episode* EpisodeRow(uint32_t episodeId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindQuestEpisode(episodeId) : nullptr;
}

const tb_Quest_Condition* QuestRow(uint32_t questId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindQuestCondition(questId) : nullptr;
}

bool IsGivenBy(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.giverFlag == 0 && row.giverNpcId == npcId;
}

bool IsReportedTo(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.reporterFlag == 0 && row.reporterNpcId == npcId;
}
} // namespace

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
    m_playerLevel = 0;
}

void CQuestMgr::AddEpisode(uint32_t episodeId, int32_t status)
{
    const auto [entry, created] = m_episodes.try_emplace(episodeId);
    entry->second.status = status;
    if (!created) return;
    const tb_Quest_Episode* row = EpisodeRow(episodeId);
    if (!row) return;
    for (const uint32_t questId : row->questIds)
    {
        if (questId != 0 && QuestRow(questId)) m_conditions[questId] = kEntryInProgress;
    }
}

void CQuestMgr::RemoveEpisode(uint32_t episodeId)
{
    m_episodes.erase(episodeId);
}

void CQuestMgr::SetEpisodeRepeatCount(uint32_t episodeId, int32_t count)
{
    const auto it = m_episodes.find(episodeId);
    if (it != m_episodes.end()) it->second.repeatCount = count;
}

int32_t CQuestMgr::GetEpisodeStatus(uint32_t episodeId) const
{
    const auto it = m_episodes.find(episodeId);
    if (it == m_episodes.end()) return kEpisodeNone;
    const tb_Quest_Episode* row = EpisodeRow(episodeId);
    if (row && row->episodeType == kRepeatableEpisode && it->second.repeatCount >= row->maxRepeatCount)
        return kEpisodeComplete;
    return it->second.status;
}

bool CQuestMgr::GetIssueEpisodeFromNPC(uint32_t npcId) const
{
    for (const auto& [episodeId, episode] : m_episodes)
    {
        const tb_Quest_Episode* row = EpisodeRow(episodeId);
        if (!row || episode.status == kEpisodeReady) continue;
        if (episode.status == kEpisodeProgress)
        {
            if (IsGivenBy(*row, npcId)) return true;
        }
        else if (episode.status == kEpisodeDone)
        {
            if (IsReportedTo(*row, npcId)) return true;
        }
        else if (IsGivenBy(*row, npcId) && IsLevelReached(*row))
        {
            return true;
        }
    }
    return false;
}

int32_t CQuestMgr::GetEpisodeStatusByNPCID(uint32_t npcId, uint32_t& episodeId) const
{
    std::array<std::pair<int32_t, uint32_t>, kMarkTypeOrder.size()> marks;
    for (size_t index = 0; index < kMarkTypeOrder.size(); ++index)
        marks[index] = NpcMarkOfType(npcId, kMarkTypeOrder[index]);
    for (int32_t mark : kMarkPriority)
    {
        for (const auto& [status, episode] : marks)
        {
            if (status != mark) continue;
            episodeId = episode;
            return status;
        }
    }
    episodeId = 0;
    return kEpisodeNone;
}

std::pair<int32_t, uint32_t> CQuestMgr::NpcMarkOfType(uint32_t npcId, uint8_t type) const
{
    // Each pass walks the episodes on its own; the first episode a pass finds is the type's mark.
    const auto find = [&](auto&& matches) -> uint32_t
    {
        for (const auto& [episodeId, episode] : m_episodes)
        {
            const tb_Quest_Episode* row = EpisodeRow(episodeId);
            if (row && row->episodeType == type && matches(*row, episode)) return episodeId;
        }
        return 0;
    };
    if (const uint32_t id = find([&](const tb_Quest_Episode& row, const Episode& episode)
                                 { return episode.status == kEpisodeDone && IsReportedTo(row, npcId); }))
        return {kEpisodeDone, id};
    if (const uint32_t id = FindTalkEpisode(npcId, type)) return {kNpcTalkCondition, id};
    if (const uint32_t id = find(
            [&](const tb_Quest_Episode& row, const Episode& episode)
            {
                const bool repeatsLeft =
                    row.episodeType != kRepeatableEpisode || episode.repeatCount < row.maxRepeatCount;
                return repeatsLeft && ArePrerequisitesComplete(row) && episode.status == kEpisodeIssue &&
                       IsGivenBy(row, npcId);
            }))
        return {kEpisodeIssue, id};
    if (const uint32_t id = find([&](const tb_Quest_Episode& row, const Episode& episode)
                                 { return episode.status == kEpisodeProgress && IsGivenBy(row, npcId); }))
        return {kEpisodeProgress, id};
    if (const uint32_t id = find([&](const tb_Quest_Episode& row, const Episode& episode)
                                 { return episode.status == kEpisodePreIssue && IsGivenBy(row, npcId); }))
        return {kEpisodePreIssue, id};
    return {kEpisodeNone, 0};
}

uint32_t CQuestMgr::FindTalkEpisode(uint32_t npcId, uint8_t type) const
{
    for (const auto& [episodeId, episode] : m_episodes)
    {
        const tb_Quest_Episode* row = EpisodeRow(episodeId);
        if (!row || row->episodeType != type || episode.status != kEpisodeProgress) continue;
        if (FindTalkQuest(*row, npcId, true) != kNoQuest) return episodeId;
    }
    return 0;
}

uint32_t CQuestMgr::GetEpisodeTalkFromNPC(uint32_t npcId) const
{
    for (const auto& [episodeId, episode] : m_episodes)
    {
        const tb_Quest_Episode* row = EpisodeRow(episodeId);
        if (!row || episode.status != kEpisodeProgress) continue;
        const uint32_t questId = FindTalkQuest(*row, npcId, false);
        if (questId != kNoQuest) return questId;
    }
    return kNoQuest;
}

uint32_t CQuestMgr::FindTalkQuest(const tb_Quest_Episode& row, uint32_t npcId, bool furtherNpcKind) const
{
    for (const uint32_t questId : row.questIds)
    {
        const tb_Quest_Condition* quest = questId != 0 && m_conditions.count(questId) ? QuestRow(questId) : nullptr;
        if (!quest || IsQuestDone(questId)) continue;
        const uint32_t prerequisite = quest->prerequisiteQuestId;
        if (prerequisite != kNoPrerequisite && !IsQuestDone(prerequisite)) continue;
        const uint8_t kind = quest->questKind;
        const bool talks = kind == kTalkQuest || (furtherNpcKind && kind == kFurtherNpcQuest);
        if (talks && quest->targetKind == kNpcTarget && quest->targetId == npcId) return questId;
    }
    return kNoQuest;
}

bool CQuestMgr::ArePrerequisitesComplete(const tb_Quest_Episode& row) const
{
    for (const uint32_t prerequisite : row.prerequisiteEpisodeIds)
    {
        if (prerequisite != 0 && !IsCompleteEpisode(prerequisite)) return false;
    }
    return true;
}

bool CQuestMgr::IsLevelReached(const tb_Quest_Episode& row) const
{
    return m_playerLevel >= row.requiredLevel;
}

bool CQuestMgr::IsQuestDone(uint32_t questId) const
{
    const auto it = m_conditions.find(questId);
    return it != m_conditions.end() && it->second == kConditionDone;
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

bool CQuestMgr::FindQuest(uint32_t questId, int32_t& state) const
{
    const auto it = m_entries.find(questId);
    if (it == m_entries.end()) return false;
    state = it->second.state;
    return true;
}

int32_t CQuestMgr::IsProgressCondition(uint32_t entryId) const
{
    const auto it = m_entries.find(entryId);
    if (it == m_entries.end() || it->second.state != kEntryInProgress) return 0;
    const uint32_t prerequisite = it->second.prerequisite;
    return prerequisite == kNoPrerequisite || IsCompleteCondition(prerequisite) ? 1 : 0;
}
