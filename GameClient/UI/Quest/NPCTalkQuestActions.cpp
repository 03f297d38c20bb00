// The NPC talk's quest panel and actions: the selected episode's title and rewards, the reward tooltips and the
// choice, the room checks, the three requests (accept and complete wait 5 seconds for their replies), and the
// replies of the server while the talk is open.
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// Turns the selected episode's table row into the reward panel of the movie, and the player's
// confirmation into the request that fits the episode's status. _SetQuestInfo fills m_basicRewards
// and m_choiceRewards, and the tooltip and choice code index those same lists, so they must match
// what the movie was last sent. Before a request goes out, the items to be received are counted
// per inventory kind and checked against the inventory dialog; a lack of room ends in a popup and
// nothing is sent. The reply handlers rebuild the quest list first, since that resets the
// selection, and set the talk state before showing a speech.
constexpr uint16_t kTalkQuestMain = 21;
constexpr uint16_t kTalkQuestAcceptSub = 3;
constexpr uint16_t kTalkQuestCompleteSub = 5;
constexpr uint16_t kTalkQuestAcceptRoomPopup = 52264;
constexpr uint16_t kTalkQuestCompleteRoomPopup = 52294;
constexpr uint16_t kTalkQuestNoChoiceText = 49993;
constexpr uint16_t kTalkQuestBasicRewardCaption = 49996;
constexpr uint16_t kTalkQuestGoldText = 726;
constexpr uint16_t kTalkQuestExpText = 727;
constexpr uint16_t kTalkQuestChoiceRewardCaption = 49997;
constexpr size_t kTalkQuestRewardTextLength = 255;
constexpr size_t kTalkQuestShownRewards = 5;
constexpr uint8_t kTalkQuestItemIdRewards = 1;
constexpr uint8_t kTalkQuestClassRewards = 2;
constexpr uint8_t kTalkQuestAcceptItem = 1;
constexpr int32_t kTalkQuestTutorialEpisodeKind = 3;
// Completing in a maze of this kind is a stage of the tutorial.
constexpr uint8_t kTalkQuestTutorialMazeKind = 1;
// The inventory kinds of the room checks, by the classify row's inventory class.
constexpr std::array<std::pair<uint8_t, int32_t>, 3> kTalkQuestRoomKinds{{{0, 2}, {13, 13}, {2, 4}}};
// The kind that inventory class 0 maps to in the table above. Talk events check all their items
// against it without looking at each item's own class.
constexpr int32_t kTalkQuestCommonInventory = 2;

GameTableManager& TalkQuestTables()
{
    return *GameTableManager::GetInstance();
}

// The player's class 1..6; 0 without a player or outside the six classes.
int32_t TalkQuestPlayerClass()
{
    // Ids outside the range become 0, so callers can test for a positive value and then subtract 1
    // to index the per-class arrays.
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t playerClass = me ? me->GetClassId() : 0;
    return playerClass >= 1 && playerClass <= NPCTalkDialog_cl::kClassCount ? playerClass : 0;
}

// The reward item of a slot: the item id itself, or the class's item of a tb_Quest_Reward row.
uint32_t TalkQuestRewardItemId(uint8_t mode, uint32_t id)
{
    if (mode == kTalkQuestItemIdRewards) return id;
    if (mode != kTalkQuestClassRewards) return 0;
    // In this mode the id is the key of a reward row, narrowed to 16 bits for the lookup. Classes
    // count from 1 and the array from 0, so class 3 reads classItemIds[2]; an unknown row or class
    // gives 0.
    const tb_Quest_Reward* reward = TalkQuestTables().FindQuestReward(static_cast<uint16_t>(id));
    const int32_t playerClass = TalkQuestPlayerClass();
    return reward && playerClass > 0 ? reward->classItemIds[static_cast<size_t>(playerClass - 1)] : 0;
}

// The inventory kind an item needs room in; 0 for an item that needs none.
int32_t TalkQuestRoomKindOf(uint32_t itemId)
{
    // The item leads to its classify row, and that row's inventory class to a kind: class 0 gives
    // 2, class 13 gives 13, class 2 gives 4. An unknown item or a class outside the table gives 0
    // as well.
    const tb_Item* item = TalkQuestTables().GetItem(itemId);
    const tb_Item_Classify* classify = item ? TalkQuestTables().FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify) return 0;
    for (const auto& [inventoryClass, kind] : kTalkQuestRoomKinds)
        if (classify->inventoryKind == inventoryClass) return kind;
    return 0;
}

// A count of zero or less passes without looking at the inventory. For a positive count a missing
// inventory dialog is a failure, so the request is held back.
bool TalkQuestHasEmptySlots(int32_t kind, int32_t count)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return count <= 0 || (inventory && inventory->FindEmptySlot(kind, count) != -1);
}

// Each kind needs its own empty slots, as room of one kind can't stand in for another. An empty
// map passes.
bool TalkQuestHasRoomFor(const std::map<int32_t, int32_t>& needs)
{
    return std::all_of(needs.begin(), needs.end(), [](const auto& need) { return TalkQuestHasEmptySlots(need.first, need.second); });
}

std::u16string TalkQuestItemIcon(const tb_Item& item)
{
    const tb_item_script* script = TalkQuestTables().FindItemScript(item.Item_Script_ID);
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

// Slots with id 0 or without a known item are left out, so list positions close up while
// sourceSlot keeps the table position. With only slots 1 and 3 filled, entries 0 and 1 carry
// sourceSlot 1 and 3. The item of every entry is non-null, which the tooltip and completion code
// rely on.
std::vector<QuestRewardEntry> TalkQuestBuildRewards(uint8_t mode, const std::array<uint32_t, tb_Quest_Episode::kRewardSlots>& ids,
                                           const std::array<uint32_t, tb_Quest_Episode::kRewardSlots>& counts)
{
    std::vector<QuestRewardEntry> rewards;
    for (size_t slot = 0; slot < ids.size(); ++slot)
        if (const tb_Item* item = TalkQuestTables().GetItem(TalkQuestRewardItemId(mode, ids[slot])); item && ids[slot] != 0)
            rewards.push_back({QuestRewardEntry::kItem, item, nullptr, static_cast<int32_t>(counts[slot]),
                               static_cast<int32_t>(slot)});
    return rewards;
}

template <class Read> std::array<uint32_t, tb_Quest_Episode::kRewardSlots> TalkQuestSlots(Read read)
{
    std::array<uint32_t, tb_Quest_Episode::kRewardSlots> values{};
    for (size_t slot = 0; slot < values.size(); ++slot)
        values[slot] = read(slot);
    return values;
}

// Writes a flat list of three values per entry: icon, slot mask and count. Entries past
// kTalkQuestShownRewards are not sent, so seven rewards give 15 values, and a helper at the front
// uses up one of the five places.
std::vector<VScaleformValue> TalkQuestRewardItemValues(const std::vector<QuestRewardEntry>& rewards)
{
    std::vector<VScaleformValue> values;
    for (size_t i = 0; i < rewards.size() && i < kTalkQuestShownRewards; ++i)
    {
        const QuestRewardEntry& reward = rewards[i];
        if (reward.kind == QuestRewardEntry::kHelper)
        {
            // A helper without a row still writes its three values, with empty texts, so the
            // entries after it keep their positions.
            values.emplace_back(reward.helper ? std::u16string(reward.helper->listIcon) + u".png" : std::u16string());
            values.emplace_back(reward.helper ? GetSlotMaskIconPath(0) : std::u16string());
        }
        else
        {
            // Without an item script there is no icon, and then the mask is left empty too.
            const bool scripted = TalkQuestTables().FindItemScript(reward.item->Item_Script_ID) != nullptr;
            values.emplace_back(TalkQuestItemIcon(*reward.item));
            values.emplace_back(scripted ? GetSlotMaskIconPath(reward.item->grade) : std::u16string());
        }
        values.emplace_back(reward.count);
    }
    return values;
}

std::u16string TalkQuestTitleRewardText(const tb_Quest_Episode& row)
{
    // Without a valid class the titles of class 1 are shown: max lifts 0 to 1, and the index below
    // becomes 0.
    const int32_t playerClass = std::max(TalkQuestPlayerClass(), 1);
    std::u16string titles;
    for (size_t slot = 0; slot < 2; ++slot)
    {
        // Three lookups lead from the reward row over the class's title to its text. A slot that
        // fails at one of them adds nothing; two found titles are joined as [A][B].
        const tb_Title_Reward* reward = TalkQuestTables().FindTitleReward(row.TitleRewardId(slot));
        const tb_Title_Info* title =
            reward ? TalkQuestTables().FindTitleInfo(reward->classTitleIds[static_cast<size_t>(playerClass - 1)]) : nullptr;
        const tb_Title_String* name = title ? TalkQuestTables().FindTitleString(title->titleStringId) : nullptr;
        if (name) titles += u"[" + std::u16string(name->texts[0]) + u"]";
    }
    return titles;
}

// The localized text takes the amount as its argument. When there is no text for the id, the
// amount is put right behind the fallback, so "Gold " and 250 give "Gold 250"; the fallback has to
// bring its own space.
std::u16string TalkQuestAmountText(uint16_t textId, const char* fallback, uint32_t amount)
{
    if (!GetUIString(textId).empty()) return FormatUIString(textId, {DecimalText(amount)});
    return OS::Utf8ToUtf16(fallback) + DecimalText(amount);
}
} // namespace

void NPCTalkDialog_cl::_SetQuestInfo(uint32_t episodeId)
{
    // Dropped before the checks below, because an index chosen in the previous episode's list
    // would name a different reward in this one.
    m_selectedChoice = -1;
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindEpisode(episodeId);
    if (!episode || !episode->record || !HasFlashRoot()) return;
    const tb_Quest_Episode& row = *episode->record;
    InvokeRoot("SetQuestTitle", VScaleformValueArg{static_cast<int32_t>(row.episodeType), EpisodeTitle(row)});
    InvokeRoot("SetBasicReward",
               VScaleformValueArg{BoundedText(GetUIString(kTalkQuestBasicRewardCaption), kTalkQuestRewardTextLength),
                                  BoundedText(TalkQuestAmountText(kTalkQuestGoldText, "Gold ", row.RewardGold()), kTalkQuestRewardTextLength),
                                  BoundedText(TalkQuestAmountText(kTalkQuestExpText, "EXP ", row.RewardExp()), kTalkQuestRewardTextLength),
                                  DecimalText(row.RewardValue3()), DecimalText(row.RewardValue4()),
                                  BoundedText(TalkQuestTitleRewardText(row), kTalkQuestRewardTextLength)});
    m_basicRewards.clear();
    // The helper goes in ahead of the items, which moves their list positions up by one. It
    // belongs to no reward slot, hence the -1, and it is added even when the lookup finds no row,
    // so its pointer must be tested before use.
    if (row.HelperRewardId() != 0)
        m_basicRewards.push_back({QuestRewardEntry::kHelper, nullptr, TalkQuestTables().GetHelper(row.HelperRewardId()), 1, -1});
    for (QuestRewardEntry& reward :
         TalkQuestBuildRewards(row.BasicRewardMode(), TalkQuestSlots([&row](size_t s) { return row.BasicRewardId(s); }),
                      TalkQuestSlots([&row](size_t s) { return row.BasicRewardCount(s); })))
        m_basicRewards.push_back(reward);
    InvokeRoot("SetBasicRewardItem", VScaleformValueArg(TalkQuestRewardItemValues(m_basicRewards)));
    InvokeRoot("SetChoiceReward", VScaleformValueArg{GetUIString(kTalkQuestChoiceRewardCaption)});
    // The list is kept because hovers and clicks name a reward by its position in it, and
    // completion needs the entry's sourceSlot.
    m_choiceRewards = TalkQuestBuildRewards(row.ChoiceRewardMode(), TalkQuestSlots([&row](size_t s) { return row.ChoiceRewardId(s); }),
                                   TalkQuestSlots([&row](size_t s) { return row.ChoiceRewardCount(s); }));
    InvokeRoot("SetChoiceRewardItem", VScaleformValueArg(TalkQuestRewardItemValues(m_choiceRewards)));
}

void NPCTalkDialog_cl::ShowRewardTooltip(const std::vector<QuestRewardEntry>& rewards, int32_t index, bool helpers)
{
    if (index < 0 || static_cast<size_t>(index) >= rewards.size()) return;
    const QuestRewardEntry& reward = rewards[static_cast<size_t>(index)];
    if (reward.kind == QuestRewardEntry::kHelper)
    {
        // Helpers get a monster tooltip, and only where the caller permits them; the choice list
        // does not. It is shown directly on the tooltip object, so the open flag is set here.
        if (!helpers || !reward.helper || !GetToolTip()) return;
        GetToolTip()->ShowMonsterTooltip({static_cast<int32_t>(reward.helper->id), reward.helper->textId});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
        return;
    }
    const tb_Item_Classify* classify = TalkQuestTables().FindItemClassify(reward.item->Item_Classify);
    if (!classify) return;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // The item worn in the slot of the same item type goes along with the reward. Without an
    // equipment dialog it is null and the tooltip still opens.
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(classify->itemType, false) : nullptr;
    OpenToolTip(*reward.item, nullptr, nullptr, worn, nullptr, 0);
}

void NPCTalkDialog_cl::OnOverRewardSlot(int32_t index)
{
    ShowRewardTooltip(m_basicRewards, index, true);
}

void NPCTalkDialog_cl::OnOverChoiceRewardSlot(int32_t index)
{
    ShowRewardTooltip(m_choiceRewards, index, false);
}

// Nothing is sent here; SendCompletion reads the choice when the player confirms.
void NPCTalkDialog_cl::OnClickChoiceRewardSlot(int32_t index)
{
    // Only the list's positions name a choice; any other index, negative ones too, is no choice.
    m_selectedChoice = index >= 0 && static_cast<size_t>(index) < m_choiceRewards.size() ? index : -1;
}

// Only informs the player. Callers return after it without sending, whether or not a message box
// exists.
void NPCTalkDialog_cl::_ShowQuestPopup(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

// Accepts an issued episode, reports a talk for one in progress and completes a done one. The
// episode is looked up in the current list, so an id that is no longer listed does nothing. The
// record check here is what lets SendCompletion dereference the record.
void NPCTalkDialog_cl::_DoQuestAction()
{
    if (m_selectedEpisodeId == -1) return;
    EpisodeInfo* episode = _FindListEpisode(static_cast<uint32_t>(m_selectedEpisodeId));
    if (!episode || !episode->record) return;
    CQMSocket& socket = CPacketParser::ClientSocket();
    switch (episode->status)
    {
    case CQuestMgr::kEpisodeIssue:
        if (!CanAcceptRoom(*episode->record))
        {
            _ShowQuestPopup(kTalkQuestAcceptRoomPopup);
            return;
        }
        // While an earlier accept waits for its reply, another click sends nothing. The wait is
        // marked right after sending and is limited by kSeconds, so a lost reply doesn't block the
        // action for good.
        if (socket.IsReplyPending(kTalkQuestMain, kTalkQuestAcceptSub)) return;
        socket.send_eSUB_CMD_QUEST_ACCEPT(episode->id);
        socket.SetPendingReply(kTalkQuestMain, kTalkQuestAcceptSub, kSeconds);
        return;
    case CQuestMgr::kEpisodeProgress:
        SendTalkEvent(*episode);
        return;
    case CQuestMgr::kEpisodeDone:
        SendCompletion(*episode);
        return;
    default:
        return;
    }
}

// Counts one slot per accept item, grouped by kind: two items of class 0 and one of class 13 need
// two slots of kind 2 and one of kind 13. Items that need no room are not counted.
bool NPCTalkDialog_cl::CanAcceptRoom(const tb_Quest_Episode& row) const
{
    std::map<int32_t, int32_t> needs;
    for (size_t slot = 0; slot < tb_Quest_Episode::kAcceptItemSlots; ++slot)
        if (row.AcceptItemKind(slot) == kTalkQuestAcceptItem)
            if (const int32_t kind = TalkQuestRoomKindOf(row.AcceptItemId(slot)); kind != 0) ++needs[kind];
    return TalkQuestHasRoomFor(needs);
}

void NPCTalkDialog_cl::SendTalkEvent(const EpisodeInfo& episode)
{
    const QuestInfo* condition = _FindTalkCondition(episode);
    const tb_NPC* npc = FindTalkNpcRow();
    if (!condition || !condition->record || !npc) return;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    auto scripted = [](uint32_t itemId)
    {
        const tb_Item* item = TalkQuestTables().GetItem(itemId);
        return item && TalkQuestTables().FindItemScript(item->Item_Script_ID);
    };
    // Net number of slots the talk will fill: one more for each given item, one less for each
    // taken item found in the inventory. Giving two and taking one needs 1 slot; if the linked
    // condition gives another, 2. Ids without an item row and script don't count.
    int32_t room = 0;
    for (const uint32_t given : condition->record->GivenItemIds())
        if (scripted(given)) ++room;
    for (const uint32_t taken : condition->record->TakenItemIds())
        if (scripted(taken) && inventory && inventory->FindSlotByItemId(static_cast<int32_t>(taken))) --room;
    // Items given by the linked condition need room as well, so they are added before the talk is
    // reported.
    if (const uint32_t linkedId = condition->record->LinkedQuestId(); linkedId != 0)
        if (const tb_Quest_Condition* linked = TalkQuestTables().FindQuestCondition(linkedId))
            for (const uint32_t given : linked->GivenItemIds())
                if (scripted(given)) ++room;
    // A net of zero or less needs no free slot, so the inventory is not asked.
    if (room > 0 && !TalkQuestHasEmptySlots(kTalkQuestCommonInventory, room))
    {
        _ShowQuestPopup(kTalkQuestAcceptRoomPopup);
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_QUEST_EVENT_UPDATE(
        {episode.id, condition->id, static_cast<int32_t>(npc->id), 0});
}

// Everything that can refuse the completion comes first: a missing choice, room for it, room for
// the basic rewards and a pending reply. Only then is the tutorial told and the request sent. The
// caller must have checked episode.record.
void NPCTalkDialog_cl::SendCompletion(const EpisodeInfo& episode)
{
    const tb_Quest_Episode& row = *episode.record;
    const bool choosing = episode.hasRewardChoice != 0;
    const QuestRewardEntry* choice = nullptr;
    if (choosing)
    {
        if (m_selectedChoice < 0 || static_cast<size_t>(m_selectedChoice) >= m_choiceRewards.size())
        {
            if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(kTalkQuestNoChoiceText);
            return;
        }
        choice = &m_choiceRewards[static_cast<size_t>(m_selectedChoice)];
        if (const int32_t kind = TalkQuestRoomKindOf(choice->item->id); kind != 0 && !TalkQuestHasEmptySlots(kind, 1))
        {
            _ShowQuestPopup(kTalkQuestCompleteRoomPopup);
            return;
        }
    }
    // Reads the row's slots, not m_basicRewards, so the helper is not counted. Each filled slot
    // counts as one place whatever its reward count, and slots of the same kind add up.
    std::map<int32_t, int32_t> needs;
    for (size_t slot = 0; slot < tb_Quest_Episode::kRewardSlots; ++slot)
        if (row.BasicRewardId(slot) != 0)
            if (const int32_t kind = TalkQuestRoomKindOf(TalkQuestRewardItemId(row.BasicRewardMode(), row.BasicRewardId(slot))); kind != 0)
                ++needs[kind];
    if (!TalkQuestHasRoomFor(needs))
    {
        _ShowQuestPopup(kTalkQuestCompleteRoomPopup);
        return;
    }
    CQMSocket& socket = CPacketParser::ClientSocket();
    if (socket.IsReplyPending(kTalkQuestMain, kTalkQuestCompleteSub)) return;
    // Reported after the pending check, so a repeated click during the wait doesn't report the
    // stage again.
    if (const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.IsInMaze() && world.GetMazeKind() == kTalkQuestTutorialMazeKind)
        if (TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>())
            tutorial->ReportTutorialStage(kTalkQuestTutorialEpisodeKind, episode.id);
    // The choice of a class reward is the row's own id of the slot the entry came from, not of its list position.
    int32_t value = 0;
    // Stays 0 when the episode offers no choice. If list position 0 came from slot 2, a class
    // reward sends ChoiceRewardId(2), while an item reward sends the item's own id.
    if (choice)
        value = row.ChoiceRewardMode() == kTalkQuestClassRewards
                    ? static_cast<int32_t>(row.ChoiceRewardId(static_cast<size_t>(choice->sourceSlot)))
                    : static_cast<int32_t>(choice->item->id);
    socket.send_eSUB_CMD_QUEST_EPISODE_COMPLETE(episode.id, value);
    socket.SetPendingReply(kTalkQuestMain, kTalkQuestCompleteSub, kSeconds);
}

// The list is rebuilt first, so the episode is looked up in its new status. If it isn't listed,
// the NPC's greeting replaces the accepted speech, and without an NPC row the id is 0.
void NPCTalkDialog_cl::OnQuestAccepted(uint32_t episodeId)
{
    _MakeQuestList();
    const EpisodeInfo* listed = _FindListEpisode(episodeId);
    const tb_NPC* npc = FindTalkNpcRow();
    const uint32_t speechId = listed && listed->record ? listed->record->AcceptedSpeechId()
                              : npc                    ? npc->GreetingSpeechId()
                                                       : 0;
    m_talkState = eNPCTalkState_AcceptedTalk;
    m_speechHistory.clear();
    _SetQuestInfo(episodeId);
    ShowQuestConvLayer();
    _ShowSpeech(TalkQuestTables().FindSpeech(speechId));
    // If the dialog is not open by now, the speech's completion script is called directly, after
    // state and speech have been set.
    if (!IsOpen()) _CallCompleteSpeechScript();
}

// Moves on to the completion talk when the update made the episode completable and it is listed at
// this NPC; otherwise the default layer returns. An episode to be reported to another NPC is not
// listed here and takes the default path.
void NPCTalkDialog_cl::OnConditionUpdated(uint32_t conditionId, bool episodeCompletable)
{
    _MakeQuestList();
    if (!_HasNpcQuestMark())
    {
        if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->SetJumpBlock();
        CloseTalk();
    }
    if (!episodeCompletable)
    {
        ShowDefaultLayer();
        return;
    }
    // The reply names only the condition, so its episode is found through the state map. A missing
    // key and a null entry both count as not found.
    IntHashMap<QuestInfo*> states;
    CQuestMgr::GetInstance().CopyStateMap(states);
    QuestInfo* const* condition = states.Find(conditionId);
    const EpisodeInfo* owner = condition && *condition ? (*condition)->episode : nullptr;
    if (!owner || !_FindListEpisode(static_cast<uint32_t>(owner->id)) || !owner->record)
    {
        ShowDefaultLayer();
        return;
    }
    m_talkState = eNPCTalkState_CompleteTalk;
    m_speechHistory.clear();
    // The rebuild above selected the first listed episode. Without this line _DoQuestAction would
    // act on that one instead of the episode whose speech is shown.
    m_selectedEpisodeId = owner->id;
    _SetQuestInfo(static_cast<uint32_t>(owner->id));
    _ShowSpeech(TalkQuestTables().FindSpeech(owner->record->CompletionSpeechId()));
}

void NPCTalkDialog_cl::OnEpisodeCompleted(uint32_t episodeId)
{
    _MakeQuestList();
    // Taken from the table, not the list, so the closing speech doesn't depend on the episode
    // still being listed after the rebuild.
    const tb_Quest_Episode* row = TalkQuestTables().FindQuestEpisode(episodeId);
    if (!row)
    {
        ShowDefaultLayer();
        return;
    }
    m_talkState = eNPCTalkState_EpisodeDoneTalk;
    m_speechHistory.clear();
    ShowQuestConvLayer();
    _ShowSpeech(TalkQuestTables().FindSpeech(row->EpisodeDoneSpeechId()));
}
