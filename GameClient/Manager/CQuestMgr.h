#pragma once
// Quests and episodes: the player's quest state as the quest messages report it (the episodes with their
// statuses, the completed ones, the quest tracker's registrations, the quest entries and conditions with
// their states) and the hidden quest that runs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "GameClient/Manager/PerFrameCallbackHandler.h"

struct tb_Quest_Episode;

class CQuestMgr : public PerFrameCallbackHandler
{
public:
    // Episode statuses; 0 is "the player does not have it".
    enum EpisodeStatus : int32_t
    {
        kEpisodeNone = 0,
        kEpisodeComplete = 1,
        kEpisodePreIssue = 2,
        kEpisodeIssue = 3,
        kEpisodeReady = 4,
        kEpisodeProgress = 5,
        kEpisodeDone = 7
    };
    // States of quest entries and conditions.
    static constexpr int32_t kConditionComplete = 1;
    static constexpr int32_t kEntryInProgress = 4;
    static constexpr int32_t kConditionDone = 7;
    static constexpr uint32_t kNoPrerequisite = 0;
    // The mark an NPC shows for a talk condition addressed to it; it has no episode status of its own.
    static constexpr int32_t kNpcTalkCondition = 6;
    static constexpr uint32_t kNoQuest = 0xFFFFFFFFu;

    ~CQuestMgr() override = default;

    static CQuestMgr& GetInstance();

    void Init();
    void Release();

    // Whether the player has the episode (in progress or done); the quest handlers record them.
    bool HasEpisode(uint32_t episodeId) const { return m_episodes.count(episodeId) != 0; }
    // A new episode also files its table row's quests, each in progress.
    void AddEpisode(uint32_t episodeId, int32_t status = kEpisodeProgress);
    void RemoveEpisode(uint32_t episodeId);
    // How often a repeatable episode has been completed, as the quest messages report it.
    void SetEpisodeRepeatCount(uint32_t episodeId, int32_t count);
    // 0 when the player does not have the episode; 1 when it is repeatable and its repeat count has reached the
    // row's maximum; else its status.
    int32_t GetEpisodeStatus(uint32_t episodeId) const;
    // The player's level, against which the episodes' required levels are tested.
    void SetPlayerLevel(int32_t level) { m_playerLevel = level; }
    // Whether the NPC has an episode to give, to talk about or to be reported to it.
    bool GetIssueEpisodeFromNPC(uint32_t npcId) const;
    // The quest mark the NPC shows (6 talk, 7 report, 3 take, 5 in progress, 2 level too low, 0 nothing) and the
    // episode it concerns (0 with nothing).
    int32_t GetEpisodeStatusByNPCID(uint32_t npcId, uint32_t& episodeId) const;
    // The first talk quest of an episode in progress that is addressed to the NPC and may run; kNoQuest without.
    uint32_t GetEpisodeTalkFromNPC(uint32_t npcId) const;
    // 1 when the episode's status is complete or it is among the completed episodes, else 0.
    int32_t IsCompleteEpisode(uint32_t episodeId) const;
    void AddCompletedEpisode(uint32_t episodeId) { m_completedEpisodes.insert(episodeId); }
    // 1 when the quest tracker holds the episode with its tracking flag set, else 0.
    int32_t IsRegisterEpisodeAlarm(uint32_t episodeId) const;
    void SetEpisodeAlarm(uint32_t episodeId, bool tracked) { m_episodeAlarms[episodeId] = tracked; }
    // 1 when the condition is held in state 1 or 7, else 0.
    int32_t IsCompleteCondition(uint32_t conditionId) const;
    void SetConditionState(uint32_t conditionId, int32_t state) { m_conditions[conditionId] = state; }
    // 1 when the quest entry is in progress and its prerequisite, if any, is complete, else 0.
    int32_t IsProgressCondition(uint32_t entryId) const;
    void SetQuestEntry(uint32_t entryId, int32_t state, uint32_t prerequisite = kNoPrerequisite);
    // Whether the quest is held, with its state; false and the state untouched when not.
    bool FindQuest(uint32_t questId, int32_t& state) const;

    // A hidden quest the player runs, shown by the panel's hidden-quest effect.
    bool IsHiddenQuestRunning() const { return m_hiddenQuestRunning; }
    void SetHiddenQuestRunning(bool running) { m_hiddenQuestRunning = running; }

private:
    struct Episode
    {
        int32_t status = kEpisodeNone;
        int32_t repeatCount = 0;
    };
    struct QuestEntry
    {
        int32_t state = 0;
        uint32_t prerequisite = kNoPrerequisite;
    };

    // The mark an NPC shows for one episode type, with that episode.
    std::pair<int32_t, uint32_t> NpcMarkOfType(uint32_t npcId, uint8_t type) const;
    // The first in-progress episode of the type with a quest that is to be talked about with the NPC.
    uint32_t FindTalkEpisode(uint32_t npcId, uint8_t type) const;
    // The first talk quest of the episode's row that is addressed to the NPC and whose prerequisite is done;
    // kinds 0 and 5 (the NPC marks) or kind 0 only (the talk itself).
    uint32_t FindTalkQuest(const tb_Quest_Episode& row, uint32_t npcId, bool furtherNpcKind) const;
    bool ArePrerequisitesComplete(const tb_Quest_Episode& row) const;
    bool IsLevelReached(const tb_Quest_Episode& row) const;
    bool IsQuestDone(uint32_t questId) const;

    std::map<uint32_t, Episode> m_episodes;
    std::set<uint32_t> m_completedEpisodes;
    std::map<uint32_t, bool> m_episodeAlarms;
    std::map<uint32_t, int32_t> m_conditions;
    std::map<uint32_t, QuestEntry> m_entries;
    bool m_hiddenQuestRunning = false;
    int32_t m_playerLevel = 0;
};
