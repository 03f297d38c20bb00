/*
 * Runs the quest journal window: it fills the list of episodes in progress and the tree of
 * completed main episodes, shows the page of each selection and turns clicks into server requests.
 * ResetQuestContents is the centre: it rebuilds the list, settles the selection, fills the page,
 * and rebuilds the tree when the quest manager has marked the completed list as changed. Open
 * refreshes at once, while a delayed refresh is counted down by Update. Give-up and tracker clicks
 * send requests and leave the quest state here unchanged. Both selected ids are kept between
 * rebuilds.
 */
#include "GameClient/UI/Quest/QuestDialog_cl.h"

#include <algorithm>
#include <array>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
using JournalRow = MovieCallback<QuestDialog_cl>;

constexpr uint8_t kJournalMainEpisode = 0;
constexpr uint8_t kJournalSubEpisode = 1;
constexpr int32_t kJournalLateLevelMargin = 7;
// The list rank of the episode types 0 to 3: main, sub, repeatable, hidden.
constexpr std::array<int32_t, 4> kJournalTypeRank = {0, 2, 3, 1};
// Higher than every rank in the table, so an episode of an unknown type sorts behind the known
// ones.
constexpr int32_t kJournalUnknownTypeRank = 4;

int32_t JournalTypeRank(uint8_t type)
{
    return type < kJournalTypeRank.size() ? kJournalTypeRank[type] : kJournalUnknownTypeRank;
}

CQMSocket& JournalSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

std::u16string JournalScriptTitle(uint32_t scriptId)
{
    const tb_Quest_Script* script = GameTableManager::GetInstance()->GetQuestScript(scriptId);
    return script ? std::u16string(script->title) : std::u16string();
}

// Only sub episodes can be late: one that requires level 10 counts as late from player level 17
// on. Without a player nothing is late.
bool JournalLateQuest(const tb_Quest_Episode& row)
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return row.episodeType == kJournalSubEpisode && me &&
           me->GetLevel() >= static_cast<int32_t>(row.requiredLevel) + kJournalLateLevelMargin;
}

// An episode without a record counts as a main one. It therefore sorts with the main episodes, and
// RegisterTracker does not give it up to make room.
uint8_t JournalEpisodeType(const EpisodeInfo* episode)
{
    return episode && episode->record ? episode->record->episodeType : kJournalMainEpisode;
}
} // namespace

// The names are those the movie calls, so their spelling must not be corrected on this side alone.
// The number is the argument count of the call, and a handler must not read past it:
// OnClickQuestChackbtn reads Arg(0) and Arg(1), so its row says 2.
const MovieCallbackRows<QuestDialog_cl> QuestDialog_cl::kCallbacks = {
    {"QuestChangeTab", 1, &QuestDialog_cl::OnQuestChangeTab},
    {"onClickQuestChackbtn", 2, &QuestDialog_cl::OnClickQuestChackbtn},
    {"onClickQuestListSelected", 1, &QuestDialog_cl::OnClickQuestListSelected},
    {"onQuestTreeListClick", 1, &QuestDialog_cl::OnQuestTreeListClick},
    {"onClickQuestGiveupButton", JournalRow::kAnyArgs, &QuestDialog_cl::OnClickQuestGiveupButton},
    {"onQuestDlgRewardSelectSlotOver", 1, &QuestDialog_cl::OnRewardSelectSlotOver},
    {"onQuestDlgRewardSelectSlotOut", 1, &QuestDialog_cl::OnTooltipOut},
    {"onQuestDlgRewardSlotOver", 1, &QuestDialog_cl::OnRewardSlotOver},
    {"onQuestDlgRewardSlotOut", 1, &QuestDialog_cl::OnTooltipOut},
    {"onClickMissionAcceptBtn", 1, &QuestDialog_cl::OnClickMissionAcceptBtn},
    {"onClickShowMissionAlrambtn", 2, &QuestDialog_cl::OnClickShowMissionAlrambtn},
    {"onQuestDlgMissionRewardSlotOver", 2, &QuestDialog_cl::OnMissionRewardSlotOver},
    {"onQuestDlgMissionRewardSlotOut", JournalRow::kAnyArgs, &QuestDialog_cl::OnTooltipOut},
    JournalRow::Ignored("QuestListPadPosition"),
};

// Lower rank first and, within a rank, higher required level first: main 30, main 10, hidden 50,
// sub 20. Equal episodes compare false both ways, as std::sort demands, and their order among
// themselves is not fixed.
bool QuestDialog_cl::QuestListOrder(const EpisodeInfo& a, const EpisodeInfo& b)
{
    const int32_t rankA = JournalTypeRank(JournalEpisodeType(&a));
    const int32_t rankB = JournalTypeRank(JournalEpisodeType(&b));
    if (rankA != rankB) return rankA < rankB;
    const int32_t levelA = a.record ? a.record->requiredLevel : 0;
    const int32_t levelB = b.record ? b.record->requiredLevel : 0;
    return levelA > levelB;
}

// Climbs from the episode to its chapter and on to the season, each step needing the row before
// it. A missing row ends the climb and the titles found so far are returned, the others empty.
// Building the tree logs such gaps; filling a page does not.
QuestDialog_cl::EpisodeTitles QuestDialog_cl::TitlesOf(const tb_Quest_Episode& row, bool logMissingRows)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    EpisodeTitles titles;
    titles.episode = JournalScriptTitle(row.questScriptId);
    const tb_Quest_Chapter* chapter = tables.FindQuestChapter(row.chapterId);
    if (!chapter)
    {
        if (logMissingRows)
            CDebugLog::GetInstance()->ShowLog(0, "Bad Table Indexing : TB_QUEST_CHAPTER (%d) is not exist.",
                                              static_cast<int32_t>(row.chapterId));
        return titles;
    }
    titles.chapter = JournalScriptTitle(chapter->questScriptId);
    const tb_Quest_Season* season = tables.FindQuestSeason(chapter->seasonId);
    if (!season)
    {
        if (logMissingRows)
            CDebugLog::GetInstance()->ShowLog(0, "Bad Table Indexing : TB_QUEST_SEASON (%d) is not exist.",
                                              static_cast<int32_t>(chapter->seasonId));
        return titles;
    }
    titles.season = JournalScriptTitle(season->questScriptId);
    return titles;
}

// ---- the frame ----

void QuestDialog_cl::Open(VTypedObject* data)
{
    UIObjectOf::Open(data);
    // Done on the first opening only and remembered in the runtime flags. The fixed texts and the
    // mission rows are sent here, so later openings do not send them again.
    if (!(GetRuntimeFlags() & kRuntimeFirstOpenDone))
    {
        if (const InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        InvokeRoot("QuestTreeContentsReset");
        SetQuestText();
        RefreshMissionList();
        RefreshMissionCategory();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
    }
    ResetQuestContents(true);
    if (auto* menu = FindDialog<QuickMenuDialog_cl>()) menu->ClearNotifyCount(kDialogType);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayButtonSound("Window_Normal", IUISoundPlayer::kWindowOpenVariant);
}

void QuestDialog_cl::Close()
{
    // Marks the completed list as changed so that the next opening rebuilds the tree and selects
    // the latest completed episode again.
    CQuestMgr::GetInstance().MarkCompletedListChanged();
    CloseToolTip();
    UIObjectOf::Close();
    // With no selection kept, the next opening starts from the default that BuildProcessQuestList
    // returns.
    m_selectedEpisodeId = 0;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get())
        sounds->PlayButtonSound("Window_Normal", IUISoundPlayer::kWindowCloseVariant);
}

void QuestDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    // A delay of 0 means that no refresh is waiting. The countdown stands still while the window
    // is closed.
    if (!IsOpen() || m_refreshDelay <= 0.0f) return;
    m_refreshDelay -= timeDelta;
    if (m_refreshDelay > 0.0f) return;
    m_refreshDelay = 0.0f;
    ResetQuestContents(true);
}

void QuestDialog_cl::ProcessToggleReservation()
{
    CQuestMgr& quests = CQuestMgr::GetInstance();
    quests.SetJournalTab(quests.GetJournalTab());
}

// ---- the lists ----

void QuestDialog_cl::ResetQuestContents(bool now)
{
    // A delayed request only sets the timer, and another one sets it back to the full delay, so a
    // burst of changes ends in a single rebuild.
    if (!now)
    {
        m_refreshDelay = kRefreshDelaySeconds;
        return;
    }
    // While this is set, RegisterTracker ignores check box calls, so boxes the rebuild sets in the
    // movie cannot go out as tracker requests.
    m_refreshing = true;
    const uint32_t defaultEpisode = BuildProcessQuestList();
    // The default is taken only when nothing is selected; an existing selection survives the
    // rebuild.
    if (m_selectedEpisodeId == 0) m_selectedEpisodeId = defaultEpisode;
    if (m_selectedEpisodeId != 0)
        SelectQuestList(m_selectedEpisodeId);
    else
        InvokeRoot("QuestContentsReset");
    // Must run before the page below is filled, because a rebuilt tree clears m_selectedCompleteId
    // and may choose a new one.
    BuildCompleteQuestTree();
    if (m_selectedCompleteId != 0) _SetCompleteQuestInfo(m_selectedCompleteId);
    m_refreshing = false;
}

// Selects from the code's side: it tells the movie which row to mark and then fills the page. An
// id unknown to the quest manager leaves the old selection in place.
void QuestDialog_cl::SelectQuestList(uint32_t episodeId)
{
    if (!CQuestMgr::GetInstance().FindQuest(episodeId)) return;
    m_selectedEpisodeId = episodeId;
    InvokeRoot("SelectQuestList", VScaleformValueArg{static_cast<double>(episodeId)});
    _SetProcessQuestInfo(episodeId);
}

void QuestDialog_cl::SelectTab(int32_t tab) const
{
    InvokeRoot("SelectTab", VScaleformValueArg{tab});
}

// Builds the list in the movie and returns the episode to select: the current selection if it is
// listed, otherwise the last row, or 0 with an empty list or no movie. It does not change the
// selection itself.
uint32_t QuestDialog_cl::BuildProcessQuestList() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue list;
    if (!movie || !GetInGamePanel() || !movie->CreateArray(list)) return 0;
    std::vector<const EpisodeInfo*> episodes;
    // The episodes stay the manager's property; the pointers are collected only to sort them and
    // are dropped when the method returns.
    CQuestMgr::GetInstance().GetInProgressEpisodes().ForEach(
        [&](uint32_t, const EpisodeInfo* episode)
        {
            if (episode) episodes.push_back(episode);
        });
    std::sort(episodes.begin(), episodes.end(),
              [](const EpisodeInfo* a, const EpisodeInfo* b) { return QuestListOrder(*a, *b); });
    bool selectedListed = false;
    for (const EpisodeInfo* episode : episodes)
    {
        const tb_Quest_Episode* row = episode->record;
        VScaleformValue item;
        movie->CreateObject(item);
        item.SetMember("label", VScaleformValue(row ? JournalScriptTitle(row->questScriptId) : std::u16string()));
        item.SetMember("nIconType", VScaleformValue(static_cast<int32_t>(JournalEpisodeType(episode))));
        // The row's key is the episode id as an unsigned number; the movie hands an id back in
        // onClickQuestListSelected and onClickQuestChackbtn.
        item.SetMember("nKey", VScaleformValue(static_cast<double>(static_cast<uint32_t>(episode->id))));
        item.SetMember("checked", VScaleformValue(episode->tracked != 0));
        item.SetMember("bLateQuest", VScaleformValue(row && JournalLateQuest(*row)));
        list.PushBack(item);
        selectedListed = selectedListed || static_cast<uint32_t>(episode->id) == m_selectedEpisodeId;
    }
    VScaleformValue scroller;
    // The rows are written straight into the scroller's own array, so UpdateScrolling has to
    // follow for it to take them up.
    if (root.GetMember("questList0", scroller) && scroller.IsDisplayObject())
    {
        scroller.SetMember("m_aList", list);
        scroller.Apply("UpdateScrolling");
    }
    if (selectedListed) return m_selectedEpisodeId;
    // The last row is the lowest level of the last type present: with main 30, sub 12 and sub 5
    // the default is sub 5.
    return episodes.empty() ? 0 : static_cast<uint32_t>(episodes.back()->id);
}

void QuestDialog_cl::BuildCompleteQuestTree()
{
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // Clearing and refilling the tree is skipped until the quest manager marks the list as
    // changed, so ordinary refreshes keep the tree and its selection.
    if (!quests.HasCompletedListChanged()) return;
    InvokeRoot("QuestTreeClear");
    m_selectedCompleteId = 0;
    const std::vector<uint32_t>& completed = quests.GetCompletedEpisodes();
    if (completed.empty()) return;
    for (const uint32_t episodeId : completed)
    {
        const tb_Quest_Episode* row = GameTableManager::GetInstance()->FindQuestEpisode(episodeId);
        if (!row || row->episodeType != kJournalMainEpisode) continue;
        const EpisodeTitles titles = TitlesOf(*row, true);
        InvokeRoot("AddQuestTree", VScaleformValueArg{titles.season, titles.chapter, titles.episode,
                                                      static_cast<double>(episodeId)});
        // Only the last completed episode is selected, and only if it is a main one. If the list
        // ends with a sub episode, the tree is filled but m_selectedCompleteId stays 0.
        if (episodeId != completed.back()) continue;
        m_selectedCompleteId = episodeId;
        InvokeRoot("SelectQuestTree", VScaleformValueArg{titles.season, titles.chapter, titles.episode});
    }
    quests.ResetCompletedListChanged();
}

// ---- the callbacks ----

void QuestDialog_cl::OnQuestChangeTab(const VOnExternalInterfaceCall& call)
{
    m_currentTab = call.Arg(0).GetInt();
}

void QuestDialog_cl::OnClickQuestChackbtn(const VOnExternalInterfaceCall& call)
{
    RegisterTracker(call.Arg(0).GetUInt(), call.Arg(1).GetBool());
}

// The selection comes from the movie here, so unlike SelectQuestList this sends no call to mark
// the row.
void QuestDialog_cl::OnClickQuestListSelected(const VOnExternalInterfaceCall& call)
{
    const uint32_t episodeId = call.Arg(0).GetUInt();
    if (!CQuestMgr::GetInstance().FindEpisode(episodeId)) return;
    m_selectedEpisodeId = episodeId;
    _SetProcessQuestInfo(episodeId);
}

// The id is stored without a check; for one without a table row, _SetCompleteQuestInfo logs a
// message and leaves the page alone.
void QuestDialog_cl::OnQuestTreeListClick(const VOnExternalInterfaceCall& call)
{
    m_selectedCompleteId = call.Arg(0).GetUInt();
    _SetCompleteQuestInfo(m_selectedCompleteId);
}

void QuestDialog_cl::OnClickQuestGiveupButton(const VOnExternalInterfaceCall&)
{
    // Nothing is sent without a selection, or when the selected episode is no longer known to the
    // quest manager.
    if (m_selectedEpisodeId == 0 || !CQuestMgr::GetInstance().FindQuest(m_selectedEpisodeId)) return;
    JournalSocket().send_eSUB_CMD_QUEST_GIVE_UP(static_cast<int32_t>(m_selectedEpisodeId));
}

// The tracker follows at most seven episodes: a full tracker gives up its last episode that is not a main one for
// the new one, and with none such the box is unchecked again.
void QuestDialog_cl::RegisterTracker(uint32_t episodeId, bool checked) const
{
    const QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>();
    CQuestMgr& quests = CQuestMgr::GetInstance();
    if (m_refreshing || !tracker || !quests.FindQuest(episodeId)) return;
    CQMSocket& socket = JournalSocket();
    if (!checked)
    {
        socket.send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(episodeId), 0);
        return;
    }
    if (tracker->GetTrackedEntries().size() < QuestAlramDialog_cl::kMaxTrackedEpisodes)
    {
        socket.send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(episodeId), 1);
        return;
    }
    // The loop runs to the end and overwrites its result, so the last match wins: entries main,
    // sub 12, sub 15, main release 15. The value 0 stands for no match.
    uint32_t released = 0;
    for (const auto& entry : tracker->GetTrackedEntries())
        if (const EpisodeInfo* episode = quests.FindEpisode(entry->GetEpisodeId());
            episode && JournalEpisodeType(episode) != kJournalMainEpisode)
            released = entry->GetEpisodeId();
    if (released == 0)
    {
        // The movie has already ticked the box on the click, so it is told to clear it when no
        // request goes out.
        InvokeRoot("SelectQuestListChack", VScaleformValueArg{static_cast<double>(episodeId), false});
        return;
    }
    // The release goes first so that a place is free when the server handles the new episode.
    socket.send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(released), 0);
    socket.send_eSUB_CMD_QUEST_HELPER(static_cast<int32_t>(episodeId), 1);
}

// Returns false without touching the tooltip when no item has the id or no tooltip is set.
bool QuestDialog_cl::ShowItemTooltip(uint32_t itemId)
{
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(itemId);
    if (!item || !GetToolTip()) return false;
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
    return true;
}

void QuestDialog_cl::OnRewardSelectSlotOver(const VOnExternalInterfaceCall& call)
{
    ShowItemTooltip(call.Arg(0).GetUInt());
}

// The companion's tooltip first; an item of the same id replaces it.
void QuestDialog_cl::OnRewardSlotOver(const VOnExternalInterfaceCall& call)
{
    const uint32_t id = call.Arg(0).GetUInt();
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindQuest(m_selectedEpisodeId);
    if (episode && episode->record && episode->record->HelperRewardId() == id && GetToolTip())
        if (const tb_Helper* helper = GameTableManager::GetInstance()->GetHelper(id))
        {
            GetToolTip()->ShowMonsterTooltip({static_cast<int32_t>(helper->id), helper->textId});
            // The flag is set by hand because the companion's tooltip is shown on the tooltip
            // object directly instead of through OpenToolTip.
            SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
        }
    // Runs in either case; when no item has this id it changes nothing, and the companion's
    // tooltip stays.
    ShowItemTooltip(id);
}
