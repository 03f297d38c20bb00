/*
 * Holds the client's model of quest episodes and their quests, applies incoming quest messages to
 * it, and refreshes the marks on NPCs, monsters and portals. m_episodes owns the held episodes and
 * each episode owns its quests, while m_inProgress, m_newEpisodes and m_quests hold plain pointers
 * into them, so entries must leave those maps before the owner goes. Message handlers change
 * statuses, rebuild the hunt targets and set dirty bits, which OnHandleCallback spends later at a
 * limited rate. Init has to fill the completion bit map before ReceiveCompleteList can decode its
 * bytes, and offers depend on the player's level and class.
 */
#include "GameClient/Manager/CQuestMgr.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/IQuestUiHost.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
constexpr uint8_t kQuestMainType = 0;
constexpr uint8_t kQuestRepeatableType = 2;
constexpr uint8_t kQuestTalkKind = 0;
constexpr uint8_t kQuestHuntKind = 3;
constexpr uint8_t kQuestFurtherNpcKind = 5;
constexpr uint8_t kQuestNpcTarget = 0;
constexpr uint8_t kQuestMonsterTarget = 1;
constexpr uint8_t kQuestMonsterGroupTarget = 8;
// Compared with two different row fields: this one with followUpMode, the next with
// autoFollowUpKind, which is read only when followUpMode holds another value.
constexpr uint8_t kQuestFollowUpsOnCompletion = 1;
constexpr uint8_t kQuestAcceptFollowUpsAtOnce = 7;
// Bosses never carry a quest mark.
constexpr uint8_t kQuestNeverMarkedGrade = 4;
constexpr int32_t kQuestPlainDisplay = 1;
constexpr int32_t kQuestNpcIconReason = 4;
constexpr int32_t kQuestPortalLit = 0;
constexpr int32_t kQuestPortalDark = 1;
constexpr int32_t kQuestAcceptHelpPopup = 102;
constexpr int32_t kQuestLastJournalTab = 3;

constexpr uint16_t kQuestAcceptedText = 49982;
constexpr uint16_t kQuestGivenUpText = 49980;
constexpr uint16_t kQuestCompletedText = 49981;
constexpr uint16_t kQuestFailedText = 49979;
constexpr uint16_t kQuestProgressText = 49006;
constexpr uint16_t kQuestCompleteText = 49983;
constexpr uint16_t kQuestFirstItemText = 49977;
constexpr uint16_t kQuestSecondItemText = 49976;
// Texts are cut to one unit less than these capacities, so at most 511 and 127 UTF-16 units are
// kept.
constexpr size_t kQuestSubAlramCapacity = 512;
constexpr size_t kQuestCompleteTextCapacity = 128;

// The episode types in the order the NPC mark asks them, and the marks in the order they win.
constexpr std::array<uint8_t, 4> kQuestMarkTypeOrder = {0, 3, 1, 2};
constexpr std::array<int32_t, 5> kQuestMarkPriority = {CQuestMgr::kNpcTalkCondition, CQuestMgr::kEpisodeDone,
                                                  CQuestMgr::kEpisodeIssue, CQuestMgr::kEpisodeProgress,
                                                  CQuestMgr::kEpisodePreIssue};

// May return null; the callers treat that as having no rows and carry on without text or data.
GameTableManager* QuestTables()
{
    return GameTableManager::GetInstance();
}

const tb_Quest_Episode* QuestEpisodeRow(uint32_t episodeId)
{
    const GameTableManager* tables = QuestTables();
    return tables ? tables->FindQuestEpisode(episodeId) : nullptr;
}

const tb_Quest_Condition* QuestConditionRow(uint32_t questId)
{
    const GameTableManager* tables = QuestTables();
    return tables ? tables->FindQuestCondition(questId) : nullptr;
}

// giverNpcId counts only while giverFlag is 0. With another flag no NPC matches, whatever the id
// says.
bool IsEpisodeGivenBy(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.giverFlag == 0 && row.giverNpcId == npcId;
}

bool IsEpisodeReportedTo(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.reporterFlag == 0 && row.reporterNpcId == npcId;
}

// An open episode has been taken up and not yet handed in. MakeAvailable and IsAvailable use this
// to avoid putting it back on offer and losing its progress.
bool IsOpenEpisodeStatus(int32_t status)
{
    return status == CQuestMgr::kEpisodeProgress || status == CQuestMgr::kEpisodeDone;
}

// The title of the episode's row in the quest scripts; empty when it is missing.
std::u16string QuestEpisodeTitle(const tb_Quest_Episode& row)
{
    GameTableManager* tables = QuestTables();
    const tb_Quest_Script* script = tables ? tables->GetQuestScript(row.questScriptId) : nullptr;
    return script ? std::u16string(script->title) : std::u16string();
}

std::u16string QuestUIText(uint16_t id)
{
    GameTableManager* tables = QuestTables();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    return row ? std::u16string(row->text) : std::u16string();
}

// "{n}" placeholders replaced by the arguments in order.
std::u16string FillQuestText(std::u16string text, std::initializer_list<std::u16string> args)
{
    size_t index = 0;
    for (const std::u16string& arg : args)
    {
        std::u16string mark = u"{";
        // The mark has a single digit, so at most ten arguments can be addressed. For example
        // "{0}/{1}" with "3" and "10" becomes "3/10", and a text without marks comes back
        // unchanged.
        mark += static_cast<char16_t>(u'0' + index++);
        mark += u"}";
        // The search resumes behind the inserted argument, so an argument that contains its own
        // mark is not expanded again and the loop ends.
        for (size_t at = text.find(mark); at != std::u16string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

// The digits and the minus sign are ASCII, so widening each char on its own gives valid UTF-16.
std::u16string QuestNumberText(int32_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Hooks are optional: without a main script, or when the script does not define the function,
// nothing is called and nothing is logged.
void CallQuestHook(const char* hook, const char* logFormat, uint32_t id)
{
    IVScriptManager* scripts = Vision::GetScriptManager();
    VScriptInstance* main = scripts ? scripts->GetMainScript() : nullptr;
    if (!main || !main->HasFunction(hook)) return;
    // The id is handed over as decimal text. The named string keeps the characters alive until the
    // script call has returned.
    const std::string text = std::to_string(static_cast<int32_t>(id));
    main->ExecuteFunctionArg(hook, "s", {text.c_str()});
    CDebugLog::GetInstance()->ShowLog(1, logFormat, static_cast<int32_t>(id));
}
} // namespace

// The two failures differ: without a record the caller's text stays as it was, without a script
// row it is cleared.
bool QuestInfo::GetTitleText(std::u16string& text) const
{
    if (!record) return false;
    GameTableManager* tables = QuestTables();
    const tb_Quest_Script* script = tables ? tables->GetQuestScript(record->titleTextId) : nullptr;
    if (!script)
    {
        text.clear();
        return false;
    }
    text = script->title;
    return true;
}

// Turns the episode table round, from completeBitIndex to episode id, for ReceiveCompleteList. If
// two rows share an index, the one walked last wins. Without tables the map stays empty and no
// completion bit is recognised.
void CQuestMgr::Init()
{
    m_completeBits.clear();
    const GameTableManager* tables = QuestTables();
    if (!tables) return;
    for (const tb_Quest_Episode& row : tables->GetTable<tb_Quest_Episode>())
        m_completeBits[row.completeBitIndex] = row.id;
}

void CQuestMgr::Release()
{
    m_completedSeasons.clear();
    m_completedChapters.clear();
    m_completedEpisodes.clear();
    m_completedEpisodeSet.clear();
    // Goes through SetQuestTargets so that the change counter moves if there were targets to drop.
    SetQuestTargets({}, {});
    // The three maps of plain pointers are emptied before m_episodes, which destroys the episodes
    // and quests they point to.
    m_newEpisodes.RemoveAll();
    m_inProgress.RemoveAll();
    m_quests.RemoveAll();
    m_episodes.RemoveAll();
    m_hiddenQuest = HiddenQuestInfo{};
    m_hiddenQuestDeferred = 0;
    m_failedEpisodeId = 0;
    m_completedListChanged = false;
    m_dirtyBits = 0;
    m_playerLevel = 0;
    // -1 means that no class has been set, which SetPlayerLevel reports in the log.
    m_playerClass = -1;
}

// ---- queries ----

int32_t CQuestMgr::IsRegisterEpisodeAlarm(uint32_t episodeId) const
{
    // Only episodes in progress are searched, so an episode that is merely on offer reports 0
    // whatever its tracked value.
    const EpisodeInfo* episode = FindQuest(episodeId);
    return episode && episode->tracked == 1 ? 1 : 0;
}

bool CQuestMgr::HasEpisode(uint32_t episodeId) const
{
    return m_episodes.FindIf([&](uint32_t, const std::unique_ptr<EpisodeInfo>& episode)
                             { return episode->record && episode->record->id == episodeId; });
}

int32_t CQuestMgr::GetEpisodeStatus(uint32_t episodeId) const
{
    const EpisodeInfo* episode = FindEpisode(episodeId);
    if (!episode) return kEpisodeNone;
    const tb_Quest_Episode& row = *episode->record;
    // A repeatable episode goes back to kEpisodeIssue after each completion, so its exhaustion
    // shows only in the count. With maxRepeatCount 3, a repeatCount of 2 gives the stored status
    // and 3 gives kEpisodeComplete, which lets it satisfy prerequisites through IsCompleteEpisode.
    if (row.episodeType == kQuestRepeatableType && episode->repeatCount >= row.maxRepeatCount) return kEpisodeComplete;
    return episode->status;
}

bool CQuestMgr::GetIssueEpisodeFromNPC(uint32_t npcId) const
{
    return m_episodes.FindIf(
        [&](uint32_t, const std::unique_ptr<EpisodeInfo>& episode)
        {
            const tb_Quest_Episode* row = episode->record;
            if (!row || episode->status == kEpisodeReady) return false;
            // Which NPC matters depends on the status: the giver while the episode runs, the
            // reporter once it is done.
            if (episode->status == kEpisodeProgress) return IsEpisodeGivenBy(*row, npcId);
            if (episode->status == kEpisodeDone) return IsEpisodeReportedTo(*row, npcId);
            // An episode that is not taken up counts only when its level is reached, so one held
            // in kEpisodePreIssue for a higher level is passed over.
            return IsEpisodeGivenBy(*row, npcId) && IsLevelReached(row);
        });
}

// Finds one mark for each episode type, then picks the winner by mark first and by type second. If
// type 0 gives kEpisodeProgress and type 2 gives kEpisodeIssue, the issue wins because it stands
// earlier in kQuestMarkPriority. If both give kEpisodeIssue, type 0 wins because
// kQuestMarkTypeOrder lists it first.
int32_t CQuestMgr::GetEpisodeStatusByNPCID(uint32_t npcId, uint32_t& episodeId) const
{
    std::array<std::pair<int32_t, uint32_t>, kQuestMarkTypeOrder.size()> marks;
    for (size_t index = 0; index < kQuestMarkTypeOrder.size(); ++index)
        marks[index] = NpcMarkOfType(npcId, kQuestMarkTypeOrder[index]);
    for (int32_t mark : kQuestMarkPriority)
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

// The passes run from the strongest mark to the weakest and the first hit is returned. Within one
// type a finished episode to report beats a talk, whereas kQuestMarkPriority puts the talk first
// between types, so the two orders must not be merged without care.
std::pair<int32_t, uint32_t> CQuestMgr::NpcMarkOfType(uint32_t npcId, uint8_t type) const
{
    // Each pass walks its map on its own; the first episode a pass finds is the type's mark.
    const auto find = [&](const auto& map, auto&& matches) -> uint32_t
    {
        // 0 stands for nothing found, and the tests below rely on it, so an episode with id 0
        // could never give a mark.
        uint32_t found = 0;
        map.FindIf(
            [&](uint32_t id, const auto& held)
            {
                // One map holds plain pointers and the other unique_ptrs; dereferencing works for
                // both, so the same lambda can walk either.
                const EpisodeInfo& episode = *held;
                if (!episode.record || episode.record->episodeType != type || !matches(episode)) return false;
                found = id;
                return true;
            });
        return found;
    };
    if (const uint32_t id = find(m_inProgress, [&](const EpisodeInfo& e)
                                 { return e.status == kEpisodeDone && IsEpisodeReportedTo(*e.record, npcId); }))
        return {kEpisodeDone, id};
    if (const uint32_t id = find(m_inProgress, [&](const EpisodeInfo& e)
                                 { return e.status == kEpisodeProgress && FindTalkQuest(e, npcId, true); }))
        return {kNpcTalkCondition, id};
    if (const uint32_t id = find(m_episodes,
                                 [&](const EpisodeInfo& e)
                                 {
                                     const tb_Quest_Episode& row = *e.record;
                                     // The stored status alone would keep offering a repeatable
                                     // episode after its last allowed run, so the count is tested
                                     // as well.
                                     const bool repeatsLeft =
                                         row.episodeType != kQuestRepeatableType || e.repeatCount < row.maxRepeatCount;
                                     return repeatsLeft && ArePrerequisitesComplete(&row) &&
                                            e.status == kEpisodeIssue && IsEpisodeGivenBy(row, npcId);
                                 }))
        return {kEpisodeIssue, id};
    if (const uint32_t id = find(m_inProgress, [&](const EpisodeInfo& e)
                                 { return e.status == kEpisodeProgress && IsEpisodeGivenBy(*e.record, npcId); }))
        return {kEpisodeProgress, id};
    if (const uint32_t id = find(m_episodes, [&](const EpisodeInfo& e)
                                 { return e.status == kEpisodePreIssue && IsEpisodeGivenBy(*e.record, npcId); }))
        return {kEpisodePreIssue, id};
    return {kEpisodeNone, 0};
}

bool CQuestMgr::IsQuestStateDone(uint32_t questId) const
{
    const QuestInfo* quest = FindQuestState(questId);
    return quest && quest->state == QuestInfo::kComplete;
}

// A quest is open when it is not complete and its prerequisite, if it has one, is. A prerequisite
// that is not held counts as not done, which keeps the quest closed. A true result also guarantees
// a non-null record, on which callers rely.
bool CQuestMgr::IsQuestOpen(const QuestInfo& quest) const
{
    if (quest.state == QuestInfo::kComplete || !quest.record) return false;
    const uint32_t prerequisite = quest.record->prerequisiteQuestId;
    return prerequisite == 0 || IsQuestStateDone(prerequisite);
}

// furtherNpcKind changes two things at once: it admits the second talk kind and it requires an NPC
// target. Without it only the plain talk kind counts and targetKind is not looked at. The returned
// quest still belongs to the episode and lives only as long as that does.
const QuestInfo* CQuestMgr::FindTalkQuest(const EpisodeInfo& episode, uint32_t npcId, bool furtherNpcKind) const
{
    for (const auto& quest : episode.quests)
    {
        if (!quest || !IsQuestOpen(*quest)) continue;
        const tb_Quest_Condition& row = *quest->record;
        const bool talks = row.questKind == kQuestTalkKind || (furtherNpcKind && row.questKind == kQuestFurtherNpcKind);
        if (talks && (!furtherNpcKind || row.targetKind == kQuestNpcTarget) && row.targetId == npcId) return quest.get();
    }
    return nullptr;
}

// Returns the id of the quest to talk about, not of its episode, or kNoQuest when no running
// episode has an open talk with this NPC.
uint32_t CQuestMgr::GetEpisodeTalkFromNPC(uint32_t npcId) const
{
    uint32_t found = kNoQuest;
    m_episodes.FindIf(
        [&](uint32_t, const std::unique_ptr<EpisodeInfo>& episode)
        {
            if (!episode->record || episode->status != kEpisodeProgress) return false;
            const QuestInfo* quest = FindTalkQuest(*episode, npcId, false);
            if (quest) found = static_cast<uint32_t>(quest->id);
            return quest != nullptr;
        });
    return found;
}

int32_t CQuestMgr::IsCompleteEpisode(uint32_t episodeId) const
{
    // Both tests are needed: finished episodes have been dropped from m_episodes and are known
    // only by the set, while a repeatable one with no runs left is still held and known by its
    // status.
    return GetEpisodeStatus(episodeId) == kEpisodeComplete || m_completedEpisodeSet.count(episodeId) ? 1 : 0;
}

int32_t CQuestMgr::IsProgressCondition(uint32_t questId) const
{
    int32_t result = 0;
    m_inProgress.FindIf(
        [&](uint32_t, EpisodeInfo* episode)
        {
            for (const auto& quest : episode->quests)
            {
                if (!quest || static_cast<uint32_t>(quest->id) != questId) continue;
                const uint32_t prerequisite = quest->record ? quest->record->prerequisiteQuestId : 0;
                // Uses the wider IsCompleteCondition, so a prerequisite in either completed state
                // opens the quest here.
                const bool ready = prerequisite == 0 || IsCompleteCondition(prerequisite);
                result = ready && quest->state == QuestInfo::kInProgress ? 1 : 0;
                // The walk ends at the first episode in progress that contains the quest, even
                // when the answer is 0.
                return true;
            }
            return false;
        });
    return result;
}

int32_t CQuestMgr::IsCompleteCondition(uint32_t questId) const
{
    const QuestInfo* quest = FindQuestState(questId);
    // Two states count as complete here, while IsQuestStateDone accepts only kComplete.
    return quest && (quest->state == QuestInfo::kCompleteToo || quest->state == QuestInfo::kComplete) ? 1 : 0;
}

// ---- the model ----

EpisodeInfo* CQuestMgr::FindEpisode(uint32_t episodeId) const
{
    const std::unique_ptr<EpisodeInfo>* held = m_episodes.Find(episodeId);
    return held ? held->get() : nullptr;
}

// Takes an episode id and finds the episode only while it is in progress. FindEpisode finds any
// held episode, and FindQuestState looks up a single quest.
EpisodeInfo* CQuestMgr::FindQuest(uint32_t episodeId) const
{
    EpisodeInfo* const* held = m_inProgress.Find(episodeId);
    return held ? *held : nullptr;
}

QuestInfo* CQuestMgr::FindQuestState(uint32_t questId) const
{
    QuestInfo* const* held = m_quests.Find(questId);
    return held ? *held : nullptr;
}

// Only the pointers are copied. The entries of the copy become invalid as soon as DropEpisode or a
// clear destroys the episodes behind them.
void CQuestMgr::CopyStateMap(IntHashMap<QuestInfo*>& states) const
{
    states.RemoveAll();
    // The copy is filled in map order, so that its own walk keeps the source's order within each bucket.
    m_quests.ForEach([&](uint32_t id, QuestInfo* quest) { states.Set(id, quest); });
}

bool CQuestMgr::IsLevelReached(const tb_Quest_Episode* row) const
{
    return row && m_playerLevel >= row->requiredLevel;
}

bool CQuestMgr::ArePrerequisitesComplete(const tb_Quest_Episode* row) const
{
    if (!row) return false;
    // Zero entries are unused slots, so a row with none filled in has its prerequisites met.
    for (const uint32_t prerequisite : row->prerequisiteEpisodeIds)
        if (prerequisite != 0 && !IsCompleteEpisode(prerequisite)) return false;
    return true;
}

bool CQuestMgr::ArePrerequisitesComplete(uint32_t episodeId) const
{
    return ArePrerequisitesComplete(QuestEpisodeRow(episodeId));
}

bool CQuestMgr::IsCompleteChapter(uint32_t chapterId) const
{
    return std::find(m_completedChapters.begin(), m_completedChapters.end(), chapterId) != m_completedChapters.end();
}

bool CQuestMgr::IsCompleteSeason(uint32_t seasonId) const
{
    return std::find(m_completedSeasons.begin(), m_completedSeasons.end(), seasonId) != m_completedSeasons.end();
}

EpisodeInfo* CQuestMgr::FindMainEpisodeInProgress() const
{
    EpisodeInfo* found = nullptr;
    m_inProgress.FindIf(
        [&](uint32_t, EpisodeInfo* episode)
        {
            if (episode->record->episodeType != kQuestMainType) return false;
            found = episode;
            return true;
        });
    return found;
}

// Announces only the quests that can start at once. Those with a prerequisite are announced by
// SetConditionInfo when that prerequisite completes.
void CQuestMgr::AnnounceQuestStarts(const EpisodeInfo& episode) const
{
    for (const auto& quest : episode.quests)
        if (quest && quest->record->prerequisiteQuestId == 0) ScriptQuestConditionStart(quest->id);
}

// The early return keeps the starts from being announced twice. ReceiveQuestList and
// ReceiveQuestAccept insert an already held episode themselves, the first without any announcement
// and the second with a fresh one.
void CQuestMgr::EnterInProgress(EpisodeInfo& episode)
{
    if (m_inProgress.Contains(episode.id)) return;
    AnnounceQuestStarts(episode);
    m_inProgress.Set(episode.id, &episode);
}

EpisodeInfo* CQuestMgr::AddEpisode(uint32_t episodeId, int32_t status, bool isNew)
{
    // For a held episode only the status changes: isNew is ignored, and neither the targets nor
    // the dirty bits are touched on this path, so the caller has to see to them.
    if (EpisodeInfo* held = FindEpisode(episodeId))
    {
        held->status = status;
        if (status == kEpisodeProgress) EnterInProgress(*held);
        return held;
    }
    const tb_Quest_Episode* row = QuestEpisodeRow(episodeId);
    if (!row) return nullptr;
    auto created = std::make_unique<EpisodeInfo>();
    EpisodeInfo& episode = *created;
    episode.id = static_cast<int32_t>(episodeId);
    episode.record = row;
    episode.status = status;
    for (const uint32_t questId : row->questIds)
    {
        const tb_Quest_Condition* questRow = questId != 0 ? QuestConditionRow(questId) : nullptr;
        if (!questRow) continue;
        auto quest = std::make_unique<QuestInfo>();
        quest->id = static_cast<int32_t>(questId);
        quest->record = questRow;
        quest->episode = &episode;
        // m_quests only borrows the quest. If two episodes list the same quest id, the one added
        // last holds the entry, which is why DropEpisode compares pointers.
        m_quests.Set(questId, quest.get());
        // Quests are packed from the front, and empty or unknown ids leave no gap. Ids 11, 0 and
        // 13 land in slots 0 and 1, so bit 1 of the mask in ReceiveQuestList then refers to 13.
        episode.quests[static_cast<size_t>(episode.questCount++)] = std::move(quest);
    }
    const bool anyChoice = std::any_of(row->rewardChoiceIds.begin(), row->rewardChoiceIds.end(),
                                       [](uint32_t id) { return id != 0; });
    // The flag alone is not enough; at least one choice slot must be filled as well.
    episode.hasRewardChoice = row->rewardChoiceFlag != 0 && anyChoice ? 1 : 0;
    // Moving the unique_ptr does not move the object, so the episode reference and the quests'
    // back pointers stay valid.
    m_episodes.Set(episodeId, std::move(created));
    if (status == kEpisodeProgress) EnterInProgress(episode);
    if (isNew) m_newEpisodes.Set(episodeId, &episode);
    // Runs after the episode has entered m_inProgress, since the rebuild looks only there.
    RebuildQuestTargets();
    SetDirty(kDirtyNpcIcons | kDirtyNpcMarks | kDirtyMonsterMarks);
    return &episode;
}

void CQuestMgr::DropEpisode(uint32_t episodeId)
{
    EpisodeInfo* episode = FindEpisode(episodeId);
    if (!episode) return;
    for (const auto& quest : episode->quests)
    {
        QuestInfo* const* held = quest ? m_quests.Find(static_cast<uint32_t>(quest->id)) : nullptr;
        // Removes the entry only if it points to this very quest. The same id may have been
        // registered again by another episode, whose entry must survive.
        if (held && *held == quest.get()) m_quests.Remove(static_cast<uint32_t>(quest->id));
    }
    m_newEpisodes.Remove(episodeId);
    m_inProgress.Remove(episodeId);
    // Comes last because it destroys the episode and its quests; the maps above must have let go
    // of them by then.
    m_episodes.Remove(episodeId);
}

bool CQuestMgr::IsAvailable(const tb_Quest_Episode& row) const
{
    // A classId of 0 fits every class.
    if (row.classId != 0 && row.classId != m_playerClass) return false;
    if (!IsLevelReached(&row)) return false;
    const EpisodeInfo* held = FindEpisode(row.id);
    // Without this test SetPlayerLevel would hand a running episode to AddEpisode, which would set
    // its status back to kEpisodeIssue.
    if (held && IsOpenEpisodeStatus(held->status)) return false;
    return ArePrerequisitesComplete(&row);
}

// Withdraws offers above the new level, then offers what has become available. ReceiveCompleteList
// and ClearQuestData call it with the unchanged level just to work out the offers again.
void CQuestMgr::SetPlayerLevel(int32_t level)
{
    if (m_playerClass == -1) CDebugLog::GetInstance()->ShowLog(0, "CQuestMgr::SetPlayerLevel>> Not setting class info!!!");
    m_playerLevel = level;
    // The ids are gathered first because DropEpisode removes from the map that is being walked.
    std::vector<uint32_t> dropped;
    m_episodes.ForEach(
        [&](uint32_t id, const std::unique_ptr<EpisodeInfo>& episode)
        {
            const int32_t status = episode->status;
            // Only episodes not yet taken up are withdrawn; one in progress or done stays even if
            // the level falls below its requirement.
            const bool waiting = status == kEpisodePreIssue || status == kEpisodeIssue || status == kEpisodeReady;
            if (waiting && episode->record->requiredLevel > m_playerLevel) dropped.push_back(id);
        });
    for (const uint32_t id : dropped)
    {
        DropEpisode(id);
        SetDirty(kDirtyNpcIcons | kDirtyNpcMarks);
    }
    const GameTableManager* tables = QuestTables();
    if (!tables) return;
    // For an episode already waiting in kEpisodePreIssue this also does the promotion, since
    // AddEpisode then only sets its status to kEpisodeIssue.
    for (const tb_Quest_Episode& row : tables->GetTable<tb_Quest_Episode>())
        if (!IsCompleteEpisode(row.id) && IsAvailable(row)) AddEpisode(row.id, kEpisodeIssue);
}

// Keeps the list and the lookup set in step, then destroys the held episode. A caller must not use
// its EpisodeInfo pointer afterwards.
void CQuestMgr::MarkEpisodeCompleted(uint32_t episodeId)
{
    m_completedListChanged = true;
    m_completedEpisodes.push_back(episodeId);
    m_completedEpisodeSet.insert(episodeId);
    DropEpisode(episodeId);
}

void CQuestMgr::RefreshChaptersAndSeasons()
{
    const GameTableManager* tables = QuestTables();
    if (!tables) return;
    // Chapters come before seasons, because a season is judged by the chapter list filled here.
    // Zero ids are skipped, so one pass can finish both a chapter and the season it closes.
    for (const tb_Quest_Chapter& chapter : tables->GetTable<tb_Quest_Chapter>())
    {
        if (IsCompleteChapter(chapter.id)) continue;
        const bool done = std::all_of(chapter.episodeIds.begin(), chapter.episodeIds.end(),
                                      [&](uint32_t id) { return id == 0 || IsCompleteEpisode(id); });
        if (done) m_completedChapters.push_back(chapter.id);
    }
    for (const tb_Quest_Season& season : tables->GetTable<tb_Quest_Season>())
    {
        if (IsCompleteSeason(season.id)) continue;
        const bool done = std::all_of(season.chapterIds.begin(), season.chapterIds.end(),
                                      [&](uint32_t id) { return id == 0 || IsCompleteChapter(id); });
        if (done) m_completedSeasons.push_back(season.id);
    }
}

// Puts an episode on offer without disturbing one that is open. A held episode gets no dirty bits
// here, so callers set them.
void CQuestMgr::MakeAvailable(uint32_t episodeId, bool isNew)
{
    if (EpisodeInfo* held = FindEpisode(episodeId))
    {
        if (IsOpenEpisodeStatus(held->status)) return;
        held->status = kEpisodeIssue;
        if (isNew) m_newEpisodes.Set(episodeId, held);
        return;
    }
    AddEpisode(episodeId, kEpisodeIssue, isNew);
}

void CQuestMgr::OpenFollowUpsOfCompleteList()
{
    // The list may grow while follow-ups are accepted; it is walked by index over what it held.
    const std::vector<uint32_t> completed = m_completedEpisodes;
    for (const uint32_t completedId : completed)
    {
        const tb_Quest_Episode* row = QuestEpisodeRow(completedId);
        if (!row) continue;
        for (const uint32_t followUpId : row->followUpEpisodeIds)
        {
            if (followUpId == 0 || IsCompleteEpisode(followUpId)) continue;
            const tb_Quest_Episode* followUp = QuestEpisodeRow(followUpId);
            if (!followUp) continue;
            // In this mode a follow-up has to fit the class, the level and all of its
            // prerequisites, and then it is simply offered.
            if (row->followUpMode == kQuestFollowUpsOnCompletion)
            {
                if (followUp->classId != 0 && followUp->classId != m_playerClass) continue;
                if (!IsLevelReached(followUp) || !ArePrerequisitesComplete(followUp)) continue;
                MakeAvailable(followUpId, false);
            }
            else if (row->autoFollowUp != 0 && row->autoFollowUpKind == kQuestAcceptFollowUpsAtOnce)
            {
                // On the automatic path only the level is tested, not the class or further
                // prerequisites.
                if (!IsLevelReached(followUp)) continue;
                MakeAvailable(followUpId, false);
                // The local status remains kEpisodeIssue after sending; ReceiveQuestAccept is what
                // moves the episode to progress.
                CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_QUEST_ACCEPT(static_cast<int32_t>(followUpId));
            }
        }
    }
}

// Counterpart of OpenFollowUpsOfCompleteList for one episode completed during play. Here newly
// available follow-ups are also entered in m_newEpisodes.
void CQuestMgr::OpenFollowUpsOfEpisode(const tb_Quest_Episode& completed)
{
    if (completed.followUpMode != kQuestFollowUpsOnCompletion) return;
    for (const uint32_t followUpId : completed.followUpEpisodeIds)
    {
        if (followUpId == 0 || IsCompleteEpisode(followUpId)) continue;
        const tb_Quest_Episode* followUp = QuestEpisodeRow(followUpId);
        if (!followUp) continue;
        if (followUp->classId != 0 && followUp->classId != m_playerClass) continue;
        // The completed episode's level is tested here; a follow-up of a higher level waits in status 2.
        if (!IsLevelReached(&completed) || !ArePrerequisitesComplete(followUp)) continue;
        if (FindEpisode(followUpId))
        {
            MakeAvailable(followUpId, true);
            continue;
        }
        // With a completed episode of level 10, a follow-up of level 15 and a player at 12, the
        // follow-up is added as kEpisodePreIssue and not marked new. SetPlayerLevel(15) would
        // later turn it into kEpisodeIssue.
        if (IsLevelReached(followUp))
            AddEpisode(followUpId, kEpisodeIssue, true);
        else
            AddEpisode(followUpId, kEpisodePreIssue, false);
    }
}

// ---- the quest messages ----

void CQuestMgr::ReceiveCompleteList(const uint8_t* bytes, size_t count)
{
    // The message replaces the whole list. A null pointer or a count of 0 therefore leaves no
    // completed episodes.
    m_completedEpisodes.clear();
    m_completedEpisodeSet.clear();
    for (size_t byte = 0; bytes && byte < count; ++byte)
    {
        for (uint32_t bit = 0; bit < 8; ++bit)
        {
            if ((bytes[byte] & (1u << bit)) == 0) continue;
            // Bits are numbered from the lowest bit of each byte: byte 2, bit 3 gives 2 * 8 + 3 =
            // 19, which is looked up as a completeBitIndex. Bits without an episode are ignored.
            const auto found = m_completeBits.find(static_cast<uint32_t>(byte * 8 + bit));
            if (found == m_completeBits.end()) continue;
            const uint32_t episodeId = found->second;
            // An episode reported both as running and as complete is taken as complete.
            if (m_inProgress.Contains(episodeId))
            {
                CDebugLog::GetInstance()->ShowLog(0, "episode id %d is duplicate progress and complete episode!!",
                                                  static_cast<int32_t>(episodeId));
                m_inProgress.Remove(episodeId);
            }
            MarkEpisodeCompleted(episodeId);
        }
    }
    // The order matters from here on: offers and chapters are judged by the completed set, so that
    // has to be full first, and the targets are rebuilt after the follow-ups have been opened.
    SetPlayerLevel(m_playerLevel);
    RefreshChaptersAndSeasons();
    OpenFollowUpsOfCompleteList();
    RebuildQuestTargets();
    SetDirty(kDirtyAll);
}

void CQuestMgr::ReceiveQuestList(uint32_t episodeId, uint16_t completedMask)
{
    EpisodeInfo* episode = FindEpisode(episodeId);
    if (episode)
    {
        episode->status = kEpisodeProgress;
        // Inserted directly rather than through EnterInProgress, so the start hooks do not run for
        // an episode that was already held.
        if (!m_inProgress.Contains(episodeId)) m_inProgress.Set(episodeId, episode);
    }
    else if (!(episode = AddEpisode(episodeId, kEpisodeProgress)))
    {
        return;
    }
    int32_t done = 0;
    for (size_t slot = 0; slot < episode->quests.size(); ++slot)
    {
        QuestInfo* quest = episode->quests[slot].get();
        if (!quest) continue;
        // Each bit stands for one packed quest slot: a mask of 5 completes slots 0 and 2 and
        // leaves slot 1 in progress.
        if (completedMask & (1u << slot))
        {
            quest->state = QuestInfo::kComplete;
            // The message carries no counts, so a finished quest is shown as having reached its
            // goal. An unfinished one keeps the count it had.
            quest->count = quest->record->goalCount;
            ++done;
        }
        else
        {
            quest->state = QuestInfo::kInProgress;
        }
    }
    // An episode without any quests is done at once, because 0 equals 0.
    if (done == episode->questCount) episode->status = kEpisodeDone;
    SetDirty(kDirtyNpcIcons | kDirtyNpcMarks | kDirtyPortals);
    // AddEpisode may have built the targets before the mask was applied, so they are worked out
    // again from the final states.
    RebuildQuestTargets();
    SetDirty(kDirtyMonsterMarks);
}

// Stores the new count and returns true only when the whole episode is done with it. False covers
// an unknown quest, a broken link and plain progress alike.
bool CQuestMgr::SetConditionInfo(uint32_t questId, int32_t count)
{
    QuestInfo* quest = FindQuestState(questId);
    if (!quest) return false;
    if (!quest->record || !quest->episode)
    {
        CDebugLog::GetInstance()->ShowLog(0, "condition info not correct!! conditionID : %d ", static_cast<int32_t>(questId));
        return false;
    }
    quest->count = count;
    if (quest->state != QuestInfo::kComplete)
    {
        const int32_t goal = quest->record->goalCount;
        // A goal of 0 is met by any positive count. With a goal of 5, a count of 4 leaves the
        // quest open and 5 completes it. A later, lower count does not reopen it, because a
        // complete quest skips this step.
        if (goal == 0 ? count > 0 : count >= goal) quest->state = QuestInfo::kComplete;
    }
    bool allDone = false;
    if (quest->state == QuestInfo::kComplete)
    {
        ScriptQuestConditionEnd(questId);
        EpisodeInfo& episode = *quest->episode;
        allDone = true;
        for (const auto& other : episode.quests)
        {
            if (!other) continue;
            // Quests that were waiting for this one can start now; AnnounceQuestStarts left them
            // out for that reason.
            if (other->record->prerequisiteQuestId == questId) ScriptQuestConditionStart(other->id);
            if (other->state != QuestInfo::kComplete) allDone = false;
        }
        // The finished hunt leaves the targets and a quest it unlocked may join them. Running this
        // before the status change below makes no difference, since an episode with all quests
        // complete has no open ones.
        RebuildQuestTargets();
        SetDirty(kDirtyMonsterMarks);
        if (allDone) episode.status = kEpisodeDone;
    }
    SetDirty(kDirtyNpcIcons | kDirtyNpcMarks);
    return allDone;
}

// Only displays the state that is already stored and changes nothing in the model, so the new
// count has to be applied beforehand.
void CQuestMgr::ReceiveQuestUpdate(uint32_t questId)
{
    const QuestInfo* quest = FindQuestState(questId);
    if (!quest || !HasPanel()) return;
    std::u16string line;
    // The result may be ignored: if the title is missing, the line stays empty and starts with the
    // progress text.
    quest->GetTitleText(line);
    if (quest->state == QuestInfo::kComplete)
    {
        line += QuestUIText(kQuestCompleteText).substr(0, kQuestCompleteTextCapacity - 1);
    }
    else if (const std::u16string progress = QuestUIText(kQuestProgressText); !progress.empty())
    {
        // The current count fills "{0}" and the goal fills "{1}".
        line += FillQuestText(progress, {QuestNumberText(quest->count), QuestNumberText(quest->record ? quest->record->goalCount : 0)});
    }
    if (line.size() > kQuestSubAlramCapacity - 1) line.resize(kQuestSubAlramCapacity - 1);
    m_uiHost->SetQuestSubAlram(line);
    if (quest->state != QuestInfo::kComplete || !quest->record) return;
    for (const uint32_t itemId : quest->record->firstNoticeItemIds)
        ShowItemNotice(kQuestFirstItemText, itemId);
    for (const uint32_t itemId : quest->record->secondNoticeItemIds)
        ShowItemNotice(kQuestSecondItemText, itemId);
}

// Completed quests are put back too. The episode's own status is left to the caller.
void CQuestMgr::ResetQuests(EpisodeInfo& episode) const
{
    for (const auto& quest : episode.quests)
    {
        if (!quest) continue;
        quest->count = 0;
        quest->state = QuestInfo::kInProgress;
    }
}

void CQuestMgr::ReceiveQuestAccept(uint32_t episodeId)
{
    EpisodeInfo* episode = FindEpisode(episodeId);
    if (episode)
    {
        episode->status = kEpisodeProgress;
        // Only the states are set here; the counts were already cleared by ResetQuests if the
        // episode was given up, failed or repeated before.
        for (const auto& quest : episode->quests)
            if (quest) quest->state = QuestInfo::kInProgress;
        // The starts are announced again for an episode taken up anew.
        AnnounceQuestStarts(*episode);
        if (!m_inProgress.Contains(episodeId)) m_inProgress.Set(episodeId, episode);
    }
    else
    {
        // On this path EnterInProgress makes the announcement. The result is null when the table
        // has no such episode.
        episode = AddEpisode(episodeId, kEpisodeProgress);
    }
    m_newEpisodes.Remove(episodeId);
    if (HasPanel())
    {
        if (!episode || !CanShowEpisodeNotice(kQuestAcceptedText, *episode->record)) return;
        ShowEpisodeNotice(kQuestAcceptedText, *episode->record);
    }
    RebuildQuestTargets();
    SetDirty(kDirtyAll);
    if (m_uiHost) m_uiHost->ShowHelpPopupOnce(kQuestAcceptHelpPopup);
}

void CQuestMgr::ReceiveQuestGiveUp(uint32_t episodeId)
{
    EpisodeInfo* episode = FindEpisode(episodeId);
    if (episode)
    {
        // The episode stays held and goes back on offer, so it can be accepted again from a count
        // of 0.
        episode->status = kEpisodeIssue;
        ResetQuests(*episode);
    }
    // Must come before RebuildQuestTargets, which takes the targets from the episodes in
    // m_inProgress.
    m_inProgress.Remove(episodeId);
    if (HasPanel())
    {
        if (!episode || !CanShowEpisodeNotice(kQuestGivenUpText, *episode->record)) return;
        ShowEpisodeNotice(kQuestGivenUpText, *episode->record);
    }
    RebuildQuestTargets();
    SetDirty(kDirtyAll);
}

void CQuestMgr::ReceiveEpisodeComplete(uint32_t episodeId, int32_t repeatCount)
{
    EpisodeInfo* episode = FindEpisode(episodeId);
    const bool known = episode != nullptr;
    bool repeatable = false;
    if (episode)
    {
        const tb_Quest_Episode& row = *episode->record;
        // A missing notice text skips the notice only: the completion itself is what the server said.
        if (HasPanel() && CanShowEpisodeNotice(kQuestCompletedText, row)) ShowEpisodeNotice(kQuestCompletedText, row);
        for (const uint32_t itemId : row.completionItemIds)
            ShowItemNotice(kQuestSecondItemText, itemId);
        // Stored before the status is put back, so that GetEpisodeStatus reports a repeatable
        // episode as complete once its runs are used up.
        episode->repeatCount = repeatCount;
        repeatable = row.episodeType == kQuestRepeatableType;
        if (repeatable)
        {
            episode->status = kEpisodeIssue;
            ResetQuests(*episode);
        }
        else
        {
            // Must be set before the follow-ups are opened. They may name this episode as a
            // prerequisite, and until MarkEpisodeCompleted adds it to the set, this status is what
            // makes IsCompleteEpisode true.
            episode->status = kEpisodeComplete;
            OpenFollowUpsOfEpisode(row);
        }
    }
    // Called while the episode is still held, so a script can still look it up. It also runs for
    // an episode the client does not hold.
    LuaFunction_QuestComplete(episodeId);
    // Destroys the episode, which is why the notices, items and follow-ups that read its data come
    // earlier. Repeatable episodes are kept for their next run.
    if (known && !repeatable) MarkEpisodeCompleted(episodeId);
    // Still needed for a repeatable episode, which was not dropped in the step before.
    m_inProgress.Remove(episodeId);
    RefreshChaptersAndSeasons();
    RebuildQuestTargets();
    SetDirty(kDirtyAll);
}

void CQuestMgr::ReceiveEpisodeReset(uint32_t episodeId)
{
    const auto found = std::find(m_completedEpisodes.begin(), m_completedEpisodes.end(), episodeId);
    if (found == m_completedEpisodes.end()) return;
    m_completedEpisodes.erase(found);
    // The list can hold an id twice. Only one entry was erased, so the set lets go of the id when
    // no other copy remains.
    if (std::find(m_completedEpisodes.begin(), m_completedEpisodes.end(), episodeId) == m_completedEpisodes.end())
        m_completedEpisodeSet.erase(episodeId);
    m_completedListChanged = true;
    AddEpisode(episodeId, kEpisodeIssue, true);
}

void CQuestMgr::ReceiveRepeatCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts)
{
    for (const auto& [episodeId, count] : counts)
    {
        EpisodeInfo* episode = FindEpisode(episodeId);
        // An episode that is not held yet is created on offer so that its count has somewhere to
        // live.
        if (!episode) episode = AddEpisode(episodeId, kEpisodeIssue);
        if (episode) episode->repeatCount = count;
    }
    SetDirty(kDirtyNpcIcons | kDirtyNpcMarks | kDirtyPortals);
    RebuildQuestTargets();
    SetDirty(kDirtyMonsterMarks);
}

void CQuestMgr::FailEpisode(uint32_t episodeId)
{
    if (EpisodeInfo* episode = FindEpisode(episodeId))
    {
        // Kept until the notice has really been shown; a later failure overwrites it.
        m_failedEpisodeId = static_cast<int32_t>(episodeId);
        episode->status = kEpisodeIssue;
        ResetQuests(*episode);
    }
    m_inProgress.Remove(episodeId);
    ShowFailedEpisodeNotice();
    RebuildQuestTargets();
    SetDirty(kDirtyAll);
    if (m_uiHost) m_uiHost->ResetQuestJournal();
}

// Can be called again at any time. Without a panel or a text it leaves m_failedEpisodeId set, so
// the notice waits for the next call instead of being lost.
void CQuestMgr::ShowFailedEpisodeNotice()
{
    if (m_failedEpisodeId == 0 || !HasPanel()) return;
    const tb_Quest_Episode* row = QuestEpisodeRow(static_cast<uint32_t>(m_failedEpisodeId));
    if (!row || !CanShowEpisodeNotice(kQuestFailedText, *row)) return;
    ShowEpisodeNotice(kQuestFailedText, *row);
    m_failedEpisodeId = 0;
}

// Empties the quest data but, unlike Release, keeps the player's level and class, which the refill
// of the offers below needs.
void CQuestMgr::ClearQuestData()
{
    for (VEventBox* portal : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kPortal))
        if (portal->GetOpenEpisode() != 0) portal->SetEffectType(kQuestPortalDark);
    m_completedSeasons.clear();
    m_completedChapters.clear();
    m_completedEpisodes.clear();
    m_completedEpisodeSet.clear();
    m_completedListChanged = false;
    m_newEpisodes.RemoveAll();
    m_inProgress.RemoveAll();
    m_quests.RemoveAll();
    m_episodes.RemoveAll();
    SetQuestTargets({}, {});
    // With the completed lists empty, this offers again what the current level and class allow
    // without any earlier episode.
    SetPlayerLevel(m_playerLevel);
    SetDirty(kDirtyNpcIcons | kDirtyNpcMarks);
    if (m_uiHost) m_uiHost->RefreshQuestTracker();
}

void CQuestMgr::SetJournalTab(int32_t tab)
{
    m_journalTab = tab;
    // The tab is remembered whatever its value, but the UI is asked to open only tabs 1 to 3.
    if (tab >= 1 && tab <= kQuestLastJournalTab && m_uiHost) m_uiHost->OpenQuestJournalTab(tab);
}

// ---- notices ----

bool CQuestMgr::HasPanel() const
{
    return m_uiHost && m_uiHost->HasInGamePanel();
}

// Tests both parts of the message, so a notice never appears with an empty title or without its
// sentence.
bool CQuestMgr::CanShowEpisodeNotice(uint16_t textId, const tb_Quest_Episode& row) const
{
    return !QuestEpisodeTitle(row).empty() && !QuestUIText(textId).empty();
}

// Uses m_uiHost without a test, so callers must have checked HasPanel first.
void CQuestMgr::ShowEpisodeNotice(uint16_t textId, const tb_Quest_Episode& row) const
{
    m_uiHost->SetQuestMainAlram(FillQuestText(QuestUIText(textId), {QuestEpisodeTitle(row)}));
}

void CQuestMgr::ShowItemNotice(uint16_t textId, uint32_t itemId) const
{
    GameTableManager* tables = QuestTables();
    // An item id of 0 is an empty slot, which lets callers pass their whole item arrays through.
    if (itemId == 0 || !HasPanel() || !tables) return;
    const tb_item_script* script = tables->FindItemScript(itemId);
    const std::u16string text = QuestUIText(textId);
    if (!script || text.empty()) return;
    m_uiHost->SetQuestSubAlram(FillQuestText(text, {std::u16string(script->itemName)}));
}

// ---- script hooks ----

void CQuestMgr::ScriptQuestConditionStart(uint32_t questId) const
{
    CallQuestHook("OnQuestConditionStart", "ScriptQuestConditionStart>> %d", questId);
}

void CQuestMgr::ScriptQuestConditionEnd(uint32_t questId) const
{
    CallQuestHook("OnQuestConditionEnd", "ScriptQuestConditionEnd>> %d", questId);
}

void CQuestMgr::LuaFunction_QuestComplete(uint32_t episodeId) const
{
    CallQuestHook("OnQuestComplete", "LuaFunction_QuestComplete>> %d", episodeId);
}

// ---- markers ----

void CQuestMgr::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || data->m_pSender != &Vision::Callbacks.OnUpdateSceneBegin) return;
    if (!m_uiHost || !m_uiHost->IsPlaySceneReady()) return;
    const float now = Vision::GetTimer()->GetTime();
    // Changes made between two refreshes pile up in m_dirtyBits and are handled in one go, however
    // many messages arrived.
    if (now - m_lastRefreshTime < kRefreshSeconds) return;
    m_lastRefreshTime = now;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (objects && (m_dirtyBits & (kDirtyNpcIcons | kDirtyNpcMarks)))
    {
        for (const auto& [id, npc] : objects->GetNpcs())
        {
            // Visibility is updated before the mark when both bits are set.
            if (m_dirtyBits & kDirtyNpcIcons) npc->UpdateQuestVisibility(kQuestNpcIconReason);
            if (m_dirtyBits & kDirtyNpcMarks) npc->RefreshQuestMark();
        }
    }
    m_dirtyBits &= ~(kDirtyNpcIcons | kDirtyNpcMarks);
    if (m_dirtyBits & kDirtyMonsterMarks) RefreshMonsterQuestMarks();
    m_dirtyBits &= ~kDirtyMonsterMarks;
    // RefreshPortals uses m_uiHost unchecked and relies on the test at the top of this method.
    if (m_dirtyBits & kDirtyPortals) RefreshPortals();
    m_dirtyBits &= ~kDirtyPortals;
}

void CQuestMgr::RefreshPortals() const
{
    for (VEventBox* portal : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kPortal))
    {
        // This portal lights up as soon as its episode has been accepted, and stays lit after
        // completion.
        if (const uint32_t open = portal->GetOpenEpisode(); open != 0)
            portal->SetEffectType(m_inProgress.Contains(open) || IsCompleteEpisode(open) ? kQuestPortalLit : kQuestPortalDark);
        // Runs second, so it decides when a portal has both ids: the portal goes dark once this
        // episode is complete and is lit until then, whatever the first test set.
        if (const uint32_t complete = portal->GetCompleteEpisode(); complete != 0)
            portal->SetEffectType(IsCompleteEpisode(complete) ? kQuestPortalDark : kQuestPortalLit);
        m_uiHost->AddPortalMapIcon(*portal);
    }
}

void CQuestMgr::RebuildQuestTargets()
{
    std::set<uint32_t> monsters;
    std::set<uint32_t> groups;
    m_inProgress.ForEach(
        [&](uint32_t, EpisodeInfo* episode)
        {
            // A done episode stays in m_inProgress until it is reported, but no longer has
            // anything to hunt.
            if (episode->status != kEpisodeProgress) return;
            for (const auto& quest : episode->quests)
            {
                // IsQuestOpen has to come before the record is read, because it rejects a quest
                // without one.
                if (!quest || !IsQuestOpen(*quest) || quest->record->questKind != kQuestHuntKind) continue;
                if (quest->record->targetKind == kQuestMonsterTarget) monsters.insert(quest->record->targetId);
                if (quest->record->targetKind == kQuestMonsterGroupTarget) groups.insert(quest->record->targetId);
            }
        });
    SetQuestTargets(std::move(monsters), std::move(groups));
}

void CQuestMgr::SetQuestTargets(std::set<uint32_t> monsters, std::set<uint32_t> groups)
{
    // Equal sets leave the counter alone, so s_questTargetChanges moves only when the targets
    // really differ.
    if (monsters == m_monsterTargets && groups == m_monsterGroupTargets) return;
    m_monsterTargets = std::move(monsters);
    m_monsterGroupTargets = std::move(groups);
    ++s_questTargetChanges;
}

// A monster is a target by its own id or through any of its groups; group id 0 is an unused slot
// and never matches.
bool CQuestMgr::IsQuestTargetObject(const tb_Monster* row) const
{
    if (!row) return false;
    if (m_monsterTargets.count(row->id) != 0) return true;
    return std::any_of(row->groupIds.begin(), row->groupIds.end(),
                       [&](uint32_t group) { return group != 0 && m_monsterGroupTargets.count(group) != 0; });
}

void CQuestMgr::RefreshMonsterQuestMarks()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // Asked once for the whole walk; it also guards the use of m_uiHost in the loop.
    const bool panel = HasPanel();
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        const tb_Monster* row = monster->GetRow();
        if (!row || row->grade == kQuestNeverMarkedGrade) continue;
        // A target gets the quest mark. Another monster is set back to the plain display only if
        // the UI still shows a quest display for it, and is otherwise left alone.
        if (IsQuestTargetObject(row))
            monster->UpdateHeadUpDisplay(CMonster::kQuestMarkDisplay);
        else if (panel && m_uiHost->HasMonsterQuestDisplay(id))
            monster->UpdateHeadUpDisplay(kQuestPlainDisplay);
    }
}

// ---- the hidden quest ----

void CQuestMgr::StartHiddenQuest(int32_t eventConditionId)
{
    GameTableManager* tables = QuestTables();
    const tb_Event_Condition* row = tables ? tables->FindEventCondition(static_cast<uint32_t>(eventConditionId)) : nullptr;
    // An unknown id leaves the hidden quest that is already stored untouched.
    if (!row) return;
    m_hiddenQuest = HiddenQuestInfo{};
    m_hiddenQuest.eventConditionId = eventConditionId;
    m_hiddenQuest.record = row;
    if (const tb_Quest_Script* script = tables->GetQuestScript(row->textId))
    {
        const std::u16string text(script->title);
        const std::u16string goal = QuestNumberText(static_cast<int32_t>(row->goal));
        // The kinds differ in what fills the placeholders: some put a name in "{0}" and the goal
        // in "{1}", others put the goal in "{0}".
        switch (row->conditionKind)
        {
        case 1:
        {
            const tb_Monster* monster = tables->FindMonster(row->targetId);
            const tb_Monster_script* name = monster ? tables->FindMonsterScript(monster->nameScriptId) : nullptr;
            // A missing name is passed as an empty string, so that the goal still lands in "{1}".
            m_hiddenQuest.text = FillQuestText(text, {name ? std::u16string(name->name) : std::u16string(), goal});
            break;
        }
        case 8:
        case 9:
            // Value kind 4 fills in the goal, 5 takes the text as it stands, and other kinds leave
            // it empty.
            m_hiddenQuest.text = row->valueKind == 4 ? FillQuestText(text, {goal}) : row->valueKind == 5 ? text : u"";
            break;
        case 10:
        {
            // Without an item the goal moves up to "{0}", since no name is passed before it.
            const tb_item_script* item = tables->GetItem(row->targetId) ? tables->FindItemScript(row->targetId) : nullptr;
            if (row->valueKind == 4)
                m_hiddenQuest.text = item ? FillQuestText(text, {std::u16string(item->itemName), goal}) : FillQuestText(text, {goal});
            else
                m_hiddenQuest.text = row->valueKind == 5 ? text : u"";
            break;
        }
        default:
            m_hiddenQuest.text = FillQuestText(text, {goal});
            break;
        }
    }
    // While deferred, the quest is stored but not shown; ShowPendingHiddenQuest brings it up
    // later.
    if (m_hiddenQuestDeferred) return;
    ShowHiddenQuest();
}

void CQuestMgr::ShowHiddenQuest() const
{
    if (HasPanel()) m_uiHost->ShowHiddenQuest(m_hiddenQuest);
}

void CQuestMgr::UpdateHiddenQuest(int32_t eventConditionId, int32_t value)
{
    if (eventConditionId != m_hiddenQuest.eventConditionId) return;
    // Stored even while the display is deferred, so the value is current when the quest is finally
    // shown.
    m_hiddenQuest.value = value;
    if (!m_hiddenQuestDeferred && HasPanel()) m_uiHost->UpdateHiddenQuest(m_hiddenQuest);
}

// The UI is told before the stored quest is cleared, and this happens even while the display is
// deferred.
void CQuestMgr::EndHiddenQuest(uint8_t result)
{
    if (HasPanel()) m_uiHost->EndHiddenQuest(result);
    m_hiddenQuest = HiddenQuestInfo{};
}

void CQuestMgr::ShowPendingHiddenQuest()
{
    if (m_hiddenQuestDeferred && m_hiddenQuest.eventConditionId != 0) ShowHiddenQuest();
    // Cleared even when nothing was waiting, so the next StartHiddenQuest shows its quest at once.
    m_hiddenQuestDeferred = 0;
}
