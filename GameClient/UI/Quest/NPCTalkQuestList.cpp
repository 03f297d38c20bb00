// The NPC talk's quest list: every episode with something to do at this NPC (to accept from him, a talk condition
// at him, in progress that he gave, to complete at him), in talk order, sent to the movie; choosing one starts
// its speech chain in the talk state that decides what the chain's end does.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Quest/NPCTalkQuestOrder.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Builds the list in two passes over CQuestMgr, one for episodes to accept and one for those in
// progress or done, then sorts it, cuts it and sends five values per episode. m_questList holds
// plain pointers to episodes it doesn't own, so it has to be rebuilt when quests change.
// m_selectedEpisodeId is shared with the quest actions: a rebuild sets it to the first entry,
// SelectEpisode to the chosen one. SelectEpisode then fills the reward panel and starts the speech
// that fits the episode's status.
constexpr uint16_t kTalkListLevelTitleText = 49975;
constexpr uint16_t kTalkListRepeatCountText = 60144;
constexpr uint16_t kTalkListCompletableText = 10245;
constexpr uint16_t kTalkListInProgressText = 10247;
constexpr uint8_t kTalkListRepeatEpisode = 2;
constexpr uint8_t kTalkListSubEpisode = 1;
constexpr int32_t kTalkListLowLevelMargin = 7;
constexpr uint8_t kTalkListTalkConditionKind = 0;

// The NPC id counts only while the flag is 0; with another flag the row doesn't match even if the
// ids are equal.
bool TalkListIsGivenBy(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.giverFlag == 0 && row.giverNpcId == npcId;
}

bool TalkListIsFinishedAt(const tb_Quest_Episode& row, uint32_t npcId)
{
    return row.reporterFlag == 0 && row.reporterNpcId == npcId;
}

void TalkListLogMissingEpisode()
{
    CDebugLog::GetInstance()->ShowLog(0, "RenewalNPCTalkDialog_cl::OpenDialog => pEpisodeInfo is NULL!!!");
}

// A condition whose prerequisite is in the map and not complete waits; one missing from the map does not.
bool TalkListPrerequisiteHolds(const QuestInfo& condition, const IntHashMap<QuestInfo*>& states, bool missingHolds)
{
    const uint32_t prerequisite = condition.record->prerequisiteQuestId;
    if (prerequisite == 0) return true;
    QuestInfo* const* found = states.Find(prerequisite);
    // The caller decides what a missing entry means: _FindTalkCondition passes true and accepts
    // the condition, SelectEpisode passes false and skips it.
    if (!found || !*found) return missingHolds;
    return (*found)->state == QuestInfo::kComplete;
}
} // namespace

std::u16string NPCTalkDialog_cl::EpisodeTitle(const tb_Quest_Episode& row)
{
    const tb_Quest_Script* script = GameTableManager::GetInstance()->GetQuestScript(row.questScriptId);
    const std::u16string title = script ? std::u16string(script->title) : std::u16string();
    // A required level of 0 gives the bare title. Otherwise title and level fill the localized
    // text in that order, and if that text is missing the result is empty.
    if (row.requiredLevel == 0) return title;
    return GetUIString(kTalkListLevelTitleText).empty()
               ? std::u16string()
               : FormatUIString(kTalkListLevelTitleText, {title, DecimalText(row.requiredLevel)});
}

// Finds the first condition, in the episode's order, that is incomplete, has its prerequisite met
// and is a talk with this NPC. The list and SendTalkEvent both use it, so they agree on which
// condition is open.
QuestInfo* NPCTalkDialog_cl::_FindTalkCondition(const EpisodeInfo& episode) const
{
    const tb_NPC* npc = FindTalkNpcRow();
    if (episode.status != CQuestMgr::kEpisodeProgress || !npc) return nullptr;
    IntHashMap<QuestInfo*> states;
    CQuestMgr::GetInstance().CopyStateMap(states);
    // Clamped to the array's size, so a negative or too large count can't lead the loop outside
    // quests.
    const int32_t count = std::clamp<int32_t>(episode.questCount, 0, static_cast<int32_t>(EpisodeInfo::kMaxQuests));
    for (int32_t i = 0; i < count; ++i)
    {
        const QuestInfo* condition = episode.quests[static_cast<size_t>(i)].get();
        if (!condition || !condition->record || condition->state == QuestInfo::kComplete) continue;
        if (!TalkListPrerequisiteHolds(*condition, states, true)) continue;
        if (condition->record->questKind != kTalkListTalkConditionKind) continue;
        if (condition->record->targetId != npc->id) continue;
        // Returns the state map's entry for the condition, and null if there is none; later
        // conditions are not tried. The map is a local copy, but its values are pointers, so the
        // result isn't tied to the copy.
        QuestInfo* const* own = states.Find(static_cast<uint32_t>(condition->id));
        return own ? *own : nullptr;
    }
    return nullptr;
}

EpisodeInfo* NPCTalkDialog_cl::_FindListEpisode(uint32_t episodeId) const
{
    for (EpisodeInfo* episode : m_questList)
        if (episode && static_cast<uint32_t>(episode->id) == episodeId) return episode;
    return nullptr;
}

void NPCTalkDialog_cl::_MakeQuestList()
{
    // Cleared before the NPC checks, so a missing NPC leaves an empty list and no selection, not
    // those of an earlier talk.
    m_selectedEpisodeId = -1;
    m_questList.clear();
    CDebugLog& log = *CDebugLog::GetInstance();
    if (!FindTalkNpc())
    {
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::_MakeQuestList(void* pDataA) => pNpc data is Null !!");
        return;
    }
    const tb_NPC* npc = FindTalkNpcRow();
    if (!npc)
    {
        log.ShowLog(0, "RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpcTB data is Null !!");
        return;
    }
    CQuestMgr& quests = CQuestMgr::GetInstance();
    auto add = [this](EpisodeInfo* episode)
    {
        if (std::find(m_questList.begin(), m_questList.end(), episode) == m_questList.end())
            m_questList.push_back(episode);
    };
    quests.GetEpisodes().ForEach(
        [&](uint32_t, const std::unique_ptr<EpisodeInfo>& entry)
        {
            EpisodeInfo* episode = entry.get();
            if (!episode || !episode->record) return TalkListLogMissingEpisode();
            if (quests.IsCompleteEpisode(static_cast<uint32_t>(episode->id))) return;
            if (TalkListIsGivenBy(*episode->record, npc->id) && episode->status == CQuestMgr::kEpisodeIssue &&
                quests.ArePrerequisitesComplete(episode->record))
                add(episode);
        });
    quests.GetInProgressEpisodes().ForEach(
        [&](uint32_t, EpisodeInfo* episode)
        {
            if (!episode || !episode->record) return TalkListLogMissingEpisode();
            // An episode in progress is listed at the NPC of an open talk condition and also at
            // its giver, who has a progress speech for it. A done one is listed only where it is
            // reported.
            const bool progress = episode->status == CQuestMgr::kEpisodeProgress &&
                                  (_FindTalkCondition(*episode) || TalkListIsGivenBy(*episode->record, npc->id));
            const bool done = episode->status == CQuestMgr::kEpisodeDone && TalkListIsFinishedAt(*episode->record, npc->id);
            if (progress || done) add(episode);
        });
    // Sorting before the cut means that, past kQuestListLimit, the last episodes in talk order are
    // dropped.
    std::sort(m_questList.begin(), m_questList.end(), NPCTalkQuestOrder(*this));
    if (m_questList.size() > kQuestListLimit) m_questList.resize(kQuestListLimit);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    std::vector<VScaleformValue> values;
    for (const EpisodeInfo* episode : m_questList)
    {
        // Both passes add only episodes with a record, so it isn't tested again.
        const tb_Quest_Episode& row = *episode->record;
        std::u16string text = EpisodeTitle(row);
        if (row.episodeType == kTalkListRepeatEpisode && !GetUIString(kTalkListRepeatCountText).empty())
            text += u" " + FormatUIString(kTalkListRepeatCountText, {DecimalText(episode->repeatCount), DecimalText(row.maxRepeatCount)});
        const std::u16string status = episode->status == CQuestMgr::kEpisodeDone       ? GetUIString(kTalkListCompletableText)
                                      : episode->status == CQuestMgr::kEpisodeProgress ? GetUIString(kTalkListInProgressText)
                                                                                       : std::u16string();
        // Marks a sub episode well below the player's level: with a required level of 10, level 17
        // sets it and level 16 doesn't. Without a player it is false.
        const bool lowLevel =
            row.episodeType == kTalkListSubEpisode && me && me->GetLevel() >= row.requiredLevel + kTalkListLowLevelMargin;
        values.emplace_back(static_cast<double>(episode->id));
        values.emplace_back(static_cast<double>(row.episodeType));
        values.emplace_back(BoundedText(std::move(text), kQuestTextLength));
        values.emplace_back(status);
        values.emplace_back(lowLevel);
    }
    InvokeRoot("SetQuestListDialog", VScaleformValueArg(std::move(values)));
    // The first entry is preselected, so the quest action has a target before anything is clicked.
    // An empty list leaves -1.
    if (!m_questList.empty()) m_selectedEpisodeId = m_questList.front()->id;
    // Counted over the manager's new episodes, so the number depends neither on the list nor on
    // its limit.
    int32_t opened = 0;
    quests.GetNewEpisodes().ForEach(
        [&](uint32_t, EpisodeInfo* episode)
        {
            if (episode && episode->record && TalkListIsGivenBy(*episode->record, npc->id)) ++opened;
        });
    InvokeRoot("SetQuestCountButton", VScaleformValueArg{opened});
}

void NPCTalkDialog_cl::SelectEpisode(uint32_t episodeId)
{
    // An id that isn't listed changes nothing, neither the selection nor the layer.
    EpisodeInfo* episode = _FindListEpisode(episodeId);
    if (!episode) return;
    m_selectedEpisodeId = episode->id;
    m_selectedChoice = -1;
    ShowQuestConvLayer();
    _SetQuestInfo(episodeId);
    const tb_Quest_Episode* row = episode->record;
    if (!row) return;
    switch (episode->status)
    {
    case CQuestMgr::kEpisodeIssue:
        ShowEpisodeSpeech(row->AcceptSpeechId(), eNPCTalkState_AcceptTalk);
        return;
    case CQuestMgr::kEpisodeDone:
        ShowEpisodeSpeech(row->CompletionSpeechId(), eNPCTalkState_CompleteTalk);
        return;
    case CQuestMgr::kEpisodeProgress:
        break;
    default:
        return;
    }
    // For an episode in progress, the first open talk condition at this NPC supplies the speech.
    // If none matches, the giver falls back to the progress speech; with another NPC, talk state
    // and speech stay as they were.
    const tb_NPC* npc = FindTalkNpcRow();
    IntHashMap<QuestInfo*> states;
    CQuestMgr::GetInstance().CopyStateMap(states);
    const int32_t count = std::clamp<int32_t>(episode->questCount, 0, static_cast<int32_t>(EpisodeInfo::kMaxQuests));
    for (int32_t i = 0; i < count && npc; ++i)
    {
        const QuestInfo* condition = episode->quests[static_cast<size_t>(i)].get();
        if (!condition || !condition->record || condition->state == QuestInfo::kComplete) continue;
        if (!TalkListPrerequisiteHolds(*condition, states, false)) continue;
        if (condition->record->questKind != kTalkListTalkConditionKind || condition->record->targetKind != 0) continue;
        if (condition->record->targetId != npc->id) continue;
        ShowEpisodeSpeech(condition->record->TalkSpeechId(), eNPCTalkState_ConditionTalk);
        return;
    }
    if (npc && FindTalkNpc() && TalkListIsGivenBy(*row, npc->id))
        ShowEpisodeSpeech(row->ProgressSpeechId(), eNPCTalkState_ProgressTalk);
}

void NPCTalkDialog_cl::ShowEpisodeSpeech(uint32_t speechId, int32_t state)
{
    // Set first, because the state decides what the end of the chain does and the chain starts
    // with the next call.
    m_talkState = state;
    _ShowSpeech(GameTableManager::GetInstance()->FindSpeech(speechId));
}
