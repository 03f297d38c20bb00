#pragma once
// Quests and episodes: the client's picture of the local player's quests. The server owns the progress; the
// manager files what its messages say, decides which episodes the player may take and how each one shows
// (available, available later, in progress, ready to report), completes chapters and seasons, tells the main
// script of quest progress and shows the quest notices. What changed is kept as dirty bits, which the per-frame
// refresh serves at most twice a second in the NPCs, monsters and portals.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "GameClient/Manager/PerFrameCallbackHandler.h"
#include "GameClient/Manager/QuestRecords.h"
#include "Platform/Engine/IntHashMap.h"

struct tb_Monster;
struct tb_Quest_Episode;
class IQuestUiHost;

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
    static constexpr int32_t kConditionComplete = QuestInfo::kCompleteToo;
    static constexpr int32_t kEntryInProgress = QuestInfo::kInProgress;
    static constexpr int32_t kConditionDone = QuestInfo::kComplete;
    // The mark an NPC shows for a talk condition addressed to it; it has no episode status of its own.
    static constexpr int32_t kNpcTalkCondition = 6;
    static constexpr uint32_t kNoQuest = 0xFFFFFFFFu;

    // What the refresh has to bring up to date.
    static constexpr uint32_t kDirtyNpcIcons = 1;
    static constexpr uint32_t kDirtyNpcMarks = 2;
    static constexpr uint32_t kDirtyMonsterMarks = 4;
    static constexpr uint32_t kDirtyPortals = 8;
    static constexpr uint32_t kDirtyAll = kDirtyNpcIcons | kDirtyNpcMarks | kDirtyMonsterMarks | kDirtyPortals;
    static constexpr float kRefreshSeconds = 0.5f;


    static CQuestMgr& GetInstance();

    // Start-up: the map of completion bits to episodes, from the episode table.
    void Init();
    void Release();
    // What the manager shows and asks of the layers above it; start-up hands it over.
    void SetUiHost(IQuestUiHost* host) { m_uiHost = host; }

    // ---- the queries scripts ask too ----
    int32_t IsRegisterEpisodeAlarm(uint32_t episodeId) const;
    bool HasEpisode(uint32_t episodeId) const;
    // 0 when the player does not have the episode; 1 when it is repeatable and its repeat count has reached the
    // row's maximum; else its status.
    int32_t GetEpisodeStatus(uint32_t episodeId) const;
    bool GetIssueEpisodeFromNPC(uint32_t npcId) const;
    // The mark the NPC shows (6 talk, 7 report, 3 take, 5 in progress, 2 level too low, 0 nothing) and the
    // episode it concerns (0 with nothing).
    int32_t GetEpisodeStatusByNPCID(uint32_t npcId, uint32_t& episodeId) const;
    // The first talk quest of an episode in progress that is addressed to the NPC and may run; kNoQuest without.
    uint32_t GetEpisodeTalkFromNPC(uint32_t npcId) const;
    int32_t IsCompleteEpisode(uint32_t episodeId) const;
    int32_t IsProgressCondition(uint32_t questId) const;
    int32_t IsCompleteCondition(uint32_t questId) const;

    // ---- the model ----
    void SetClass(int32_t playerClass) { m_playerClass = playerClass; }
    int32_t GetPlayerLevel() const { return m_playerLevel; }
    // Stores the level and applies the availability rules again.
    void SetPlayerLevel(int32_t level);
    EpisodeInfo* AddEpisode(uint32_t episodeId, int32_t status, bool isNew = false);
    EpisodeInfo* FindEpisode(uint32_t episodeId) const;
    // The episode from the episodes in progress.
    EpisodeInfo* FindQuest(uint32_t episodeId) const;
    QuestInfo* FindQuestState(uint32_t questId) const;
    bool IsNewEpisode(uint32_t episodeId) const { return m_newEpisodes.Contains(episodeId); }
    size_t GetEpisodeCount() const { return m_episodes.GetCount(); }
    size_t GetInProgressCount() const { return m_inProgress.GetCount(); }
    const IntHashMap<EpisodeInfo*>& GetInProgressEpisodes() const { return m_inProgress; }
    const IntHashMap<std::unique_ptr<EpisodeInfo>>& GetEpisodes() const { return m_episodes; }
    // The episodes that became available when an earlier one completed, until they are accepted.
    const IntHashMap<EpisodeInfo*>& GetNewEpisodes() const { return m_newEpisodes; }
    void CopyStateMap(IntHashMap<QuestInfo*>& states) const;
    bool IsLevelReached(const tb_Quest_Episode* row) const;
    bool ArePrerequisitesComplete(const tb_Quest_Episode* row) const;
    bool ArePrerequisitesComplete(uint32_t episodeId) const;
    bool IsCompleteChapter(uint32_t chapterId) const;
    bool IsCompleteSeason(uint32_t seasonId) const;
    const std::vector<uint32_t>& GetCompletedEpisodes() const { return m_completedEpisodes; }
    bool HasCompletedListChanged() const { return m_completedListChanged; }
    void ResetCompletedListChanged() { m_completedListChanged = false; }
    // The journal draws its completed tree again at its next refresh.
    void MarkCompletedListChanged() { m_completedListChanged = true; }
    // The first in-progress main episode in map order; null without one.
    EpisodeInfo* FindMainEpisodeInProgress() const;
    // Completed for good: into the completed list, out of the maps.
    void MarkEpisodeCompleted(uint32_t episodeId);
    void RefreshChaptersAndSeasons();

    // ---- the quest messages ----
    void ReceiveCompleteList(const uint8_t* bytes, size_t count);
    void ReceiveQuestList(uint32_t episodeId, uint16_t completedMask);
    // True when this made every quest of the episode complete.
    bool SetConditionInfo(uint32_t questId, int32_t count);
    void ReceiveQuestUpdate(uint32_t questId);
    void ReceiveQuestAccept(uint32_t episodeId);
    void ReceiveQuestGiveUp(uint32_t episodeId);
    void ReceiveEpisodeComplete(uint32_t episodeId, int32_t repeatCount);
    void ReceiveEpisodeReset(uint32_t episodeId);
    // (episode id, count) in the order of the list's keys.
    void ReceiveRepeatCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts);
    void FailEpisode(uint32_t episodeId);
    void ShowFailedEpisodeNotice();
    int32_t GetFailedEpisodeId() const { return m_failedEpisodeId; }
    void ClearQuestData();

    // ---- what the main script hears ----
    void ScriptQuestConditionStart(uint32_t questId) const;
    void ScriptQuestConditionEnd(uint32_t questId) const;
    void LuaFunction_QuestComplete(uint32_t episodeId) const;

    // ---- markers ----
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void RebuildQuestTargets();
    bool IsQuestTargetObject(const tb_Monster* row) const;
    // A count of the changes to the monsters and groups the hunting quests target, so that a reader of
    // IsQuestTargetObject can tell that every answer stands.
    static uint32_t GetQuestTargetChanges() { return s_questTargetChanges; }
    void RefreshMonsterQuestMarks();
    uint32_t GetDirtyBits() const { return m_dirtyBits; }
    void SetDirty(uint32_t bits) { m_dirtyBits |= bits; }
    const std::set<uint32_t>& GetMonsterTargets() const { return m_monsterTargets; }
    const std::set<uint32_t>& GetMonsterGroupTargets() const { return m_monsterGroupTargets; }

    // ---- the hidden quest of a maze ----
    void StartHiddenQuest(int32_t eventConditionId);
    void UpdateHiddenQuest(int32_t eventConditionId, int32_t value);
    void EndHiddenQuest(uint8_t result);
    void ShowPendingHiddenQuest();
    void SetHiddenQuestDeferred(bool deferred) { m_hiddenQuestDeferred = deferred ? 1 : 0; }
    bool IsHiddenQuestDeferred() const { return m_hiddenQuestDeferred != 0; }
    const HiddenQuestInfo& GetHiddenQuest() const { return m_hiddenQuest; }
    bool IsHiddenQuestRunning() const { return m_hiddenQuest.eventConditionId != 0; }

    int32_t GetJournalTab() const { return m_journalTab; }
    void SetJournalTab(int32_t tab);
    // Only stores the tab, for the journal to select once it has loaded.
    void StoreJournalTab(int32_t tab) { m_journalTab = tab; }

private:
    // The mark an NPC shows for one episode type, with that episode.
    std::pair<int32_t, uint32_t> NpcMarkOfType(uint32_t npcId, uint8_t type) const;
    // Whether the quest may run now: not complete, and its prerequisite quest (if any) complete.
    bool IsQuestOpen(const QuestInfo& quest) const;
    bool IsQuestStateDone(uint32_t questId) const;
    // Kinds 0 and 5 (the NPC marks) or kind 0 only (the talk itself).
    const QuestInfo* FindTalkQuest(const EpisodeInfo& episode, uint32_t npcId, bool furtherNpcKind) const;
    bool IsAvailable(const tb_Quest_Episode& row) const;
    void EnterInProgress(EpisodeInfo& episode);
    void AnnounceQuestStarts(const EpisodeInfo& episode) const;
    void DropEpisode(uint32_t episodeId);
    void ResetQuests(EpisodeInfo& episode) const;
    void OpenFollowUpsOfCompleteList();
    void OpenFollowUpsOfEpisode(const tb_Quest_Episode& completed);
    void MakeAvailable(uint32_t episodeId, bool isNew);
    void ShowEpisodeNotice(uint16_t textId, const tb_Quest_Episode& row) const;
    // Whether the notice could be shown: the episode's title and the UI text both exist.
    bool CanShowEpisodeNotice(uint16_t textId, const tb_Quest_Episode& row) const;
    void ShowItemNotice(uint16_t textId, uint32_t itemId) const;
    void RefreshPortals() const;
    void ShowHiddenQuest() const;
    bool HasPanel() const;
    // Only when either set changes is the count bumped.
    void SetQuestTargets(std::set<uint32_t> monsters, std::set<uint32_t> groups);

    std::map<uint32_t, uint32_t> m_completeBits;
    std::vector<uint32_t> m_completedSeasons;
    std::vector<uint32_t> m_completedChapters;
    std::vector<uint32_t> m_completedEpisodes;
    // The completed episodes again, for the look-ups of the availability rules.
    std::unordered_set<uint32_t> m_completedEpisodeSet;
    std::set<uint32_t> m_monsterTargets;
    std::set<uint32_t> m_monsterGroupTargets;
    // One count for every manager, so that a manager made in another's place cannot repeat an earlier value.
    static inline uint32_t s_questTargetChanges = 0;
    IntHashMap<std::unique_ptr<EpisodeInfo>> m_episodes;
    IntHashMap<EpisodeInfo*> m_newEpisodes;
    IntHashMap<EpisodeInfo*> m_inProgress;
    IntHashMap<QuestInfo*> m_quests;
    int32_t m_playerLevel = 0;
    int32_t m_playerClass = -1;
    uint8_t m_hiddenQuestDeferred = 0;
    int32_t m_failedEpisodeId = 0;
    HiddenQuestInfo m_hiddenQuest;
    bool m_completedListChanged = false;
    uint32_t m_dirtyBits = 0;
    float m_lastRefreshTime = 0.0f;
    int32_t m_journalTab = 1;
    IQuestUiHost* m_uiHost = nullptr;
};
