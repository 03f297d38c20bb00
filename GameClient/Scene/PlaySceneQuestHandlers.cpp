// The play scene's handlers of the quest command (main 21): the completion bitmap, the episodes in progress,
// accept, completion, give-up, progress, the tracker switch, reset, failure and the repeat counts. The quest
// manager keeps the model; the handlers also bring the journal, the tracker, the map views' quest marks, the
// gain notices and the UI sounds up to date. A message that ends before its record does is not applied.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEscortPoint.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <utility>
#include <vector>

namespace
{
// With the subcommand numbers below it names the request whose pending reply is cleared when the
// answer arrives.
constexpr uint8_t kQuestMainCommand = 21;
constexpr uint8_t kQuestAcceptSubCommand = 3;
constexpr uint8_t kQuestEpisodeCompleteSubCommand = 5;
// The tutorial's stage kind of a completed episode.
constexpr int32_t kTutorialEpisodeStageKind = 3;
// The condition whose progress plays the mid-completion pop.
constexpr int32_t kQuestMidCompleteCondition = 7;
constexpr int32_t kQuestActSoundVariant = 4;
constexpr int32_t kQuestInSoundVariant = 0;

// The values go to the head-up display as the kind of notice, so they must stay as they are. They
// do not set the order of display: ShowQuestGainNotices shows experience before money.
enum QuestGainKind : int32_t
{
    kQuestGainMoney = 0,
    kQuestGainExp = 1,
    kQuestGainBp = 2,
    kQuestGainEther = 3,
    kQuestGainItem = 4,
    kQuestGainHelper = 5,
    kQuestGainTitle = 6,
};

// Gives null both when the panel does not exist and when it has no such dialog, so callers need
// only one test. The quest model is updated even when a window is missing, except in QUEST_HELPER.
template <class Dialog> Dialog* FindQuestDialog()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->Find<Dialog>() : nullptr;
}

void ClearQuestMapIcons()
{
    CMapDataManager& maps = CMapDataManager::GetInstance();
    // The marks of main and sub quests lie on separate layers, and both go together so that
    // neither keeps marks from before a change.
    maps.ClearMapIcons(MapIconLayer_QuestMain);
    maps.ClearMapIcons(MapIconLayer_QuestSub);
}

void ResetQuestJournal()
{
    if (QuestDialog_cl* journal = FindQuestDialog<QuestDialog_cl>()) journal->ResetQuestContents(0);
}

void PlayQuestInSound(const char* name)
{
    CUISoundManager::GetInstance().PlayInSound(name, kQuestInSoundVariant);
}

// The gathering objects that the player's quests unlock show.
void RefreshQuestGatherObjects()
{
    InterActionManager::GetInstance().RefreshInteractionBoxes();
}

void LogQuestMessage(const char* line)
{
    // The line is passed as the format string, so it must not contain a percent sign. The callers
    // here pass plain handler names.
    CDebugLog::GetInstance()->ShowLog(2, line);
}

// Turns the record into pairs of quest id and count for the manager. The id is taken from the
// entry's value and not from the map's key: an entry with value 1200 and flag 2 becomes the pair
// (1200, 2).
std::vector<std::pair<uint32_t, int32_t>> QuestRepeatCounts(const STQuestRepeatInfo& list)
{
    std::vector<std::pair<uint32_t, int32_t>> counts;
    counts.reserve(list.quests.size());
    for (const auto& [key, entry] : list.quests)
        counts.emplace_back(static_cast<uint32_t>(entry.value), int32_t{entry.flag});
    return counts;
}

void ShowQuestGainNotices(const STQuestReward& reward, const CMover* me)
{
    const HeadUpDisplay_cl* hud = FindQuestDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    // Keeps each notice to one line below. Amounts are shown when above zero and ids when not
    // zero, so empty reward fields give no notice. An item's notice carries its id, one notice for
    // each filled slot.
    const auto show = [&](bool given, int32_t kind, int32_t value)
    {
        if (given) hud->ShowGainNotice(me, kind, value);
    };
    show(reward.exp > 0, kQuestGainExp, reward.exp);
    show(reward.money > 0, kQuestGainMoney, reward.money);
    show(reward.bp > 0, kQuestGainBp, reward.bp);
    show(reward.ether > 0, kQuestGainEther, reward.ether);
    show(reward.helperId != 0, kQuestGainHelper, reward.helperId);
    for (const STQuestRewardItem& item : reward.items)
        show(item.itemId != 0, kQuestGainItem, item.itemId);
    show(reward.titleIdA != 0, kQuestGainTitle, reward.titleIdA);
    show(reward.titleIdB != 0, kQuestGainTitle, reward.titleIdB);
}
} // namespace

void PlayScene::receive_eSUB_CMD_QUEST_COMPLETE_LIST(XPacket& packet)
{
    STQuestCompleteList record;
    if (!ReadRecord(packet, record)) return;
    // The bitmap belongs to the local record, so the pointer is valid only until this handler
    // returns.
    CQuestMgr::GetInstance().ReceiveCompleteList(record.bits.data(), record.bits.size());
    LogQuestMessage("receive_eSUB_CMD_QUEST_COMPLETE_LIST");
    // Which quests are open depends on the completed ones, so the marks placed before the bitmap
    // arrived are dropped.
    ClearQuestMapIcons();
}

void PlayScene::receive_eSUB_CMD_QUEST_LIST(XPacket& packet)
{
    STQuestListReply record;
    if (!ReadRecord(packet, record)) return;
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // The list is filed by episode id: ascending, and a repeated id replaced by its later entry.
    for (const auto& [id, entry] : record.episodes.quests)
    {
        const uint32_t episodeId = static_cast<uint32_t>(id);
        // The episode must be filed first: its conditions are set next, and FindQuest below looks
        // for it in the manager.
        quests.ReceiveQuestList(episodeId, static_cast<uint16_t>(entry.value2));
        // A condition id of 0 is an empty slot and is skipped.
        for (const STQuestCondition& condition : entry.conditions)
            if (condition.value != 0) quests.SetConditionInfo(static_cast<uint32_t>(condition.value), condition.flag);
        EpisodeInfo* episode = quests.FindQuest(episodeId);
        // If the manager does not hold the episode after all, its tracker flag and its failure are
        // skipped and the loop goes on with the next one.
        if (!episode) continue;
        // Only the value 1 means tracked; any other number, such as 2, is stored as 0.
        episode->tracked = entry.value1 == 1 ? 1 : 0;
        // A nonzero value3 marks an episode that has failed. It is then failed in the model and
        // reported to the server, as in receive_eSUB_CMD_QUEST_FAIL. The episode pointer is not
        // used after FailEpisode, which may change what it points to.
        if (entry.value3 == 0) continue;
        quests.FailEpisode(episodeId);
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_QUEST_FAIL(id);
    }
    quests.ReceiveRepeatCounts(QuestRepeatCounts(record.repeats));
    ClearQuestMapIcons();
    // Refreshed once after the loop, when all episodes, conditions and repeat counts are in the
    // model.
    if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>()) tracker->RefreshQuestAlram();
    LogQuestMessage("receive_eSUB_CMD_QUEST_LIST");
}

void PlayScene::receive_eSUB_CMD_QUEST_ACCEPT(XPacket& packet)
{
    // Cleared before the record is read, so that even an answer that cannot be read ends the wait
    // for this request.
    CPacketParser::GetInstance().GetSocket().ClearPendingReply(kQuestMainCommand, kQuestAcceptSubCommand);
    STQuestAcceptReply record;
    if (!ReadRecord(packet, record)) return;
    const uint32_t episodeId = static_cast<uint32_t>(record.episodeId);
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // The server has accepted the episode: the model takes it also while the tracker is not there to show it.
    quests.ReceiveQuestAccept(episodeId);
    ClearQuestMapIcons();
    QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>();
    // If the manager does not hold the episode, only this block is skipped: no tracker entry and
    // no creation sound. The accept sound, the journal and the talk still follow.
    if (EpisodeInfo* episode = quests.FindQuest(episodeId))
    {
        // Set before the tracker is given the episode. The tracker gets it whatever the flag says;
        // the flag is only stored with the episode.
        episode->tracked = record.showInTracker == 1 ? 1 : 0;
        if (tracker) tracker->AddQuestAlram(*episode);
        CUISoundManager::GetInstance().PlayActSound("Quest_Pop_Create", kQuestActSoundVariant);
    }
    PlayQuestInSound("Quest_Get");
    if (QuestDialog_cl* journal = FindQuestDialog<QuestDialog_cl>())
    {
        journal->ResetQuestContents(0);
        QuickMenuDialog_cl* menu = FindQuestDialog<QuickMenuDialog_cl>();
        // The menu's count goes up only while the journal is closed; with the journal open the
        // player sees the new quest there.
        if (!journal->IsOpen() && menu) menu->AddNotifyCount(QuestDialog_cl::kDialogType);
    }
    RefreshQuestGatherObjects();
    if (NPCTalkDialog_cl* talk = FindQuestDialog<NPCTalkDialog_cl>(); IsOpenDialog(talk)) talk->OnQuestAccepted(episodeId);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_QUEST_ACCEPT. quest id : %d, byShowHelp : %d",
                                      record.episodeId, int32_t{record.showInTracker});
}

void PlayScene::receive_eSUB_CMD_QUEST_EPISODE_COMPLETE(XPacket& packet)
{
    LogQuestMessage("receive_eSUB_CMD_QUEST_EPISODE_COMPLETE");
    // Stands before the read for the same reason as in the accept handler: the request counts as
    // answered even if the record is short.
    CPacketParser::GetInstance().GetSocket().ClearPendingReply(kQuestMainCommand, kQuestEpisodeCompleteSubCommand);
    STQuestCompleteReply record;
    if (!ReadRecord(packet, record)) return;
    const uint32_t episodeId = static_cast<uint32_t>(record.episodeId);
    // An episode completed in the tutorial maze is one of the tutorial's stages.
    if (GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kTutorialMazeType))
        if (TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>())
            tutorial->ReportTutorialStage(kTutorialEpisodeStageKind, record.episodeId);
    // The tracker entry goes first, with the reason completed, while the manager still has the
    // episode.
    if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>())
        tracker->RemoveQuestAlram(episodeId, QuestAlramDialog_cl::kRemovedCompleted);
    // The talk speaks of the episode while the manager still holds it.
    if (NPCTalkDialog_cl* talk = FindQuestDialog<NPCTalkDialog_cl>(); IsOpenDialog(talk))
        talk->OnEpisodeCompleted(episodeId);
    // From here on the episode may be gone from the manager. What needs it must stand above this
    // line, and what should show the state without it, like the journal and the map marks, below.
    CQuestMgr::GetInstance().ReceiveEpisodeComplete(episodeId, record.extra.value2);
    ResetQuestJournal();
    ShowQuestGainNotices(record.reward, MyPlayer());
    PlayQuestInSound("Quest_Success");
    RefreshQuestGatherObjects();
    ClearQuestMapIcons();
}

void PlayScene::receive_eSUB_CMD_QUEST_GIVE_UP(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    const uint32_t episodeId = static_cast<uint32_t>(record.value);
    CQuestMgr::GetInstance().ReceiveQuestGiveUp(episodeId);
    if (QuestDialog_cl* journal = FindQuestDialog<QuestDialog_cl>())
    {
        // The selection is cleared before the journal is filled again, so that it does not point
        // at the episode just given up.
        journal->SetSelectedEpisode(0);
        journal->ResetQuestContents(0);
    }
    if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>())
    {
        // The same reason is used when the player switches the tracker entry off in QUEST_HELPER.
        tracker->RemoveQuestAlram(episodeId, QuestAlramDialog_cl::kRemovedByPlayer);
        tracker->RefreshQuestAlram();
    }
    PlayQuestInSound("Quest_Cancel");
    RefreshQuestGatherObjects();
    ClearQuestMapIcons();
    LogQuestMessage("receive_eSUB_CMD_QUEST_GIVE_UP");
}

void PlayScene::receive_eSUB_CMD_QUEST_UPDATE(XPacket& packet)
{
    STQuestStateList record;
    if (!ReadRecord(packet, record)) return;
    CQuestMgr& quests = CQuestMgr::GetInstance();
    // Collected over the whole message, so the sound plays at most once however many conditions
    // changed.
    bool midComplete = false;
    for (const STQuestState& state : record.states)
    {
        const uint32_t conditionId = static_cast<uint32_t>(state.questId);
        // The result tells whether the episode is done with this condition, and both the tracker
        // and the talk window are given it. The model must therefore be updated before them.
        // Despite the field's name, questId is used here as the condition's id.
        const bool episodeDone = quests.SetConditionInfo(conditionId, state.value);
        ResetQuestJournal();
        if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>())
            tracker->UpdateQuestAlram(conditionId, episodeDone);
        if (NPCTalkDialog_cl* talk = FindQuestDialog<NPCTalkDialog_cl>(); IsOpenDialog(talk))
            talk->OnConditionUpdated(conditionId, episodeDone);
        // Comes after the tracker and the talk window have shown the new value of this condition.
        quests.ReceiveQuestUpdate(conditionId);
        // Once true it stays true: with the ids 3, 7 and 9 the second sets it and the third does
        // not undo it.
        midComplete = midComplete || state.questId == kQuestMidCompleteCondition;
    }
    if (midComplete) CUISoundManager::GetInstance().PlayActSound("Quest_Pop_MidComplete", kQuestActSoundVariant);
    LogQuestMessage("receive_eSUB_CMD_QUEST_UPDATE");
}

void PlayScene::receive_eSUB_CMD_QUEST_EVENT_UPDATE(XPacket&)
{
    // The message changes nothing in the model or the windows; its content is not read.
    LogQuestMessage("receive_eSUB_CMD_QUEST_EVENT_UPDATE");
}

void PlayScene::receive_eSUB_CMD_QUEST_HELPER(XPacket& packet)
{
    STQuestHelperReply record;
    if (!ReadRecord(packet, record)) return;
    QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>();
    // Without a tracker the switch is not applied at all, so the episode's flag also keeps its old
    // value. This differs from the accept handler, which updates the model in any case.
    if (!tracker) return;
    const uint32_t episodeId = static_cast<uint32_t>(record.episodeId);
    if (EpisodeInfo* episode = CQuestMgr::GetInstance().FindQuest(episodeId))
    {
        const bool on = record.on == 1;
        // The flag in the model and the tracker's entry change together, so that a later refresh
        // agrees with what is shown.
        episode->tracked = on ? 1 : 0;
        if (on)
            tracker->AddQuestAlram(*episode);
        else
            tracker->RemoveQuestAlram(episodeId, QuestAlramDialog_cl::kRemovedByPlayer);
    }
    // Runs also when the episode is unknown; the journal is then filled again from the unchanged
    // model.
    ResetQuestJournal();
    LogQuestMessage("receive_eSUB_CMD_QUEST_HELPER");
}

void PlayScene::receive_eSUB_CMD_QUEST_RESET(XPacket&)
{
    // The model is emptied first; otherwise the journal would be filled again with the old quests.
    CQuestMgr::GetInstance().ClearQuestData();
    ResetQuestJournal();
    if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>()) tracker->ClearAllAlram();
    LogQuestMessage("receive_eSUB_CMD_QUEST_RESET");
}

void PlayScene::receive_eSUB_CMD_QUEST_FAIL(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    const uint32_t episodeId = static_cast<uint32_t>(record.value);
    if (QuestAlramDialog_cl* tracker = FindQuestDialog<QuestAlramDialog_cl>())
        tracker->RemoveQuestAlram(episodeId, QuestAlramDialog_cl::kRemovedFailed);
    // Follows the removal from the tracker, so the tracker can still find the episode in the
    // manager while it takes the entry out.
    CQuestMgr::GetInstance().FailEpisode(episodeId);
    // The failure is sent back to the server under the id it came with, as for the failed episodes
    // of QUEST_LIST.
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_QUEST_FAIL(record.value);
    // A failed quest ends the escort it may have been: its point shows no effect any more.
    if (auto* escort = dynamic_cast<VEscortPoint*>(
            VGamePlugInSceneManager::GetInstance().SearchEventPointID(m_currentEscortPoint)))
    {
        // The effect ends first and the stored id is then set to 0, so a later failure does not
        // end the same point again. If no escort point is found, the stored id is left alone.
        escort->OnDestroyEffect();
        m_currentEscortPoint = 0;
    }
    LogQuestMessage("receive_eSUB_CMD_QUEST_FAIL");
}

void PlayScene::receive_eSUB_CMD_QUEST_EPISODE_RESET(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    // Only the manager is told; this handler itself does not refresh the journal, the tracker or
    // the map marks.
    CQuestMgr::GetInstance().ReceiveEpisodeReset(static_cast<uint32_t>(record.value));
    LogQuestMessage("receive_eSUB_CMD_QUEST_EPISODE_RESET");
}

void PlayScene::receive_eSUB_CMD_QUEST_REPEAT_RESET(XPacket& packet)
{
    // Logged before the read, so here the line tells that the message arrived, not that it was
    // applied.
    LogQuestMessage("receive_eSUB_CMD_QUEST_REPEAT_RESET");
    STQuestRepeatInfo record;
    if (!ReadRecord(packet, record)) return;
    // Takes the same path as the repeat counts in QUEST_LIST, so both messages reach the manager
    // in one form.
    CQuestMgr::GetInstance().ReceiveRepeatCounts(QuestRepeatCounts(record));
}
