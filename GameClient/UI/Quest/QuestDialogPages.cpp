// The quest journal's two pages: the selected episode in progress (titles, text, rewards, the conditions done and
// the one to do next with its place) and the selected completed episode, and the journal's fixed texts.
#include "GameClient/UI/Quest/QuestDialog_cl.h"

#include <array>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/IntHashMap.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr uint16_t kPageTitleWithLevel = 49975;
constexpr uint16_t kPageConditionDone = 49986;
// The order is that of the arguments of the movie's SetQuestText, so an entry cannot be moved or
// inserted without changing what the movie receives at each position.
constexpr std::array<uint16_t, 8> kPageFixedTexts = {49989, 49002, 49003, 49004, 49000, 49001, 49925, 49311};
constexpr size_t kPageFixedTextLength = 79;
constexpr size_t kPageConditionLineLength = 1023;
constexpr uint8_t kPageItemRewards = 1;
constexpr uint8_t kPageClassRewards = 2;
constexpr int32_t kPageClassCount = 6;
constexpr size_t kPageTitleRewards = 2;

GameTableManager& PageTables()
{
    return *GameTableManager::GetInstance();
}

// Text n (2 to 5) of a quest script; empty without the row.
std::u16string PageScriptText(uint32_t scriptId, size_t n)
{
    // Text 2 is stored at texts[0], so n = 3 reads texts[1]. Testing n >= 2 first keeps the
    // unsigned n - 2 from wrapping round.
    const tb_Quest_Script* script = PageTables().GetQuestScript(scriptId);
    return script && n >= 2 && n - 2 < script->texts.size() ? std::u16string(script->texts[n - 2]) : std::u16string();
}

// Without a player the class is 0, which fails the 1 to 6 range checks of the callers, so no class
// array is ever indexed with it.
int32_t PagePlayerClass()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? me->GetClassId() : 0;
}

// A reward id as the item it gives: the id itself (mode 1), or the player's class item of its tb_Quest_Reward row
// (mode 2); null when the item does not exist.
const tb_Item* PageRewardItem(uint8_t mode, uint32_t id)
{
    // Stays 0 for any other mode, a missing reward row or a class outside 1 to 6, and 0 means no
    // item at the end.
    uint32_t itemId = 0;
    if (mode == kPageItemRewards) itemId = id;
    if (mode == kPageClassRewards)
    {
        const tb_Quest_Reward* reward = PageTables().FindQuestReward(static_cast<uint16_t>(id));
        const int32_t playerClass = PagePlayerClass();
        if (reward && playerClass >= 1 && playerClass <= kPageClassCount)
            itemId = reward->classItemIds[static_cast<size_t>(playerClass - 1)];
    }
    return itemId != 0 ? PageTables().GetItem(itemId) : nullptr;
}

// An id with a tb_Title_Reward row gives the title of the player's class, so class 3 reads
// classTitleIds[2]. Without such a row or a usable class, the id is taken as the title id itself.
std::u16string PageTitleRewardText(uint32_t titleRewardId)
{
    uint32_t titleId = titleRewardId;
    const tb_Title_Reward* reward = PageTables().FindTitleReward(titleRewardId);
    const int32_t playerClass = PagePlayerClass();
    if (reward && CObjectMng::FindMyPlayer() && playerClass >= 1 && playerClass <= kPageClassCount)
        titleId = reward->classTitleIds[static_cast<size_t>(playerClass - 1)];
    const tb_Title_String* text = PageTables().FindTitleString(titleId);
    return text ? std::u16string(text->texts[0]) : std::u16string();
}

// The four arrays of a reward list, filled in step.
struct PageRewardArrays
{
    VScaleformValue icons;
    VScaleformValue masks;
    VScaleformValue counts;
    VScaleformValue ids;

    bool Create(VScaleformMovieInstance& movie)
    {
        // Stops at the first array that cannot be created. Add may be used only after this has
        // returned true.
        return movie.CreateArray(icons) && movie.CreateArray(masks) && movie.CreateArray(counts) && movie.CreateArray(ids);
    }
    void Add(const std::u16string& icon, const std::u16string& mask, int32_t count, uint32_t id) const
    {
        icons.PushBack(VScaleformValue(icon));
        masks.PushBack(VScaleformValue(mask));
        counts.PushBack(VScaleformValue(count));
        ids.PushBack(VScaleformValue(static_cast<double>(id)));
    }
    VScaleformValueArg Args() const { return VScaleformValueArg{icons, masks, counts, ids}; }
};

// The rewards of one mode whose item exists, with the count of the same position.
template <class IdOf, class CountOf> void PageAddItemRewards(const PageRewardArrays& arrays, uint8_t mode, IdOf idOf, CountOf countOf)
{
    // Slots without an existing item are left out, so the arrays are packed: items in slots 0 and
    // 2 become entries 0 and 1. The count is still read with the original slot, and the ids array
    // tells the movie which reward each entry is.
    for (size_t slot = 0; slot < tb_Quest_Episode::kRewardSlots; ++slot)
    {
        const tb_Item* item = PageRewardItem(mode, idOf(slot));
        if (!item) continue;
        const tb_item_script* script = PageTables().FindItemScript(item->Item_Script_ID);
        arrays.Add(script ? std::u16string(script->iconName) : std::u16string(), GetSlotMaskIconPath(item->grade),
                   static_cast<int32_t>(countOf(slot)), item->id);
    }
}

std::u16string PageDistrictName(uint32_t district)
{
    // Only the low 16 bits form the district key: 0x00010005 looks up district 5.
    const tb_district* row = PageTables().GetDistrict(static_cast<int16_t>(district & 0xFFFFu));
    return row ? GetUIString(row->nameTextId) : std::u16string();
}

std::u16string PageMazeAreaName(uint32_t mazeArea)
{
    // The table is searched row by row and the first match wins; with no match the name is empty.
    for (const tb_Maze_Info& maze : PageTables().GetTable<tb_Maze_Info>())
        if (maze.f19 == mazeArea) return GetUIString(maze.nameTextId);
    return {};
}

// The first condition not complete whose prerequisite is none, unknown to the quest manager, or complete.
const QuestInfo* PageNextCondition(const EpisodeInfo& episode)
{
    // Prerequisites are looked up in the manager's states rather than among the episode's own
    // conditions. The map is copied once, before the loop.
    IntHashMap<QuestInfo*> states;
    CQuestMgr::GetInstance().CopyStateMap(states);
    for (const auto& condition : episode.quests)
    {
        // Skipping conditions without a record lets the caller use the record of the returned
        // condition unchecked.
        if (!condition || !condition->record || condition->IsComplete()) continue;
        const uint32_t prerequisite = condition->record->prerequisiteQuestId;
        QuestInfo* const* found = prerequisite != 0 ? states.Find(prerequisite) : nullptr;
        // With A complete, B requiring A and C requiring B, the result is B. The tests run from
        // left to right, so the state is read only once it is known to exist.
        if (prerequisite == 0 || !found || !*found || (*found)->IsComplete()) return condition.get();
    }
    return nullptr;
}
} // namespace

// Fills the page of an episode in progress from top to bottom after resetting it. An unknown
// episode is logged and returns before the reset, which leaves the page as it was.
void QuestDialog_cl::_SetProcessQuestInfo(uint32_t episodeId) const
{
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindQuest(episodeId);
    if (!episode || !episode->record)
    {
        CDebugLog::GetInstance()->ShowLog(0, "RenewalQuestDialog_cl::_SetProcessQuestInfo => pEpisodeInfo is NULL!!!");
        return;
    }
    const tb_Quest_Episode& row = *episode->record;
    InvokeRoot("QuestContentsReset");
    const EpisodeTitles titles = TitlesOf(row, false);
    std::u16string titleLine = titles.episode;
    // The title carries the level only when the episode requires one and the format text exists;
    // otherwise the plain title is used.
    if (row.requiredLevel != 0 && !GetUIString(kPageTitleWithLevel).empty())
        titleLine = FormatUIString(kPageTitleWithLevel, {titles.episode, DecimalText(row.requiredLevel)});
    // The movie receives the episode type counted from 1, so a main episode, type 0, arrives as 1.
    InvokeRoot("SetQuestContents", VScaleformValueArg{static_cast<int32_t>(row.episodeType) + 1, titles.season,
                                                      titles.chapter, titleLine, PageScriptText(row.questScriptId, 3)});
    if (row.GiveUpLock() == tb_Quest_Episode::kGiveUpLocked)
        InvokeRoot("QuestGiveupButtonVisible", VScaleformValueArg{false});
    else
        InvokeRoot("QuestGiveupButtonVisible", VScaleformValueArg{1});
    InvokeRoot("SetRewardContent",
               VScaleformValueArg{static_cast<double>(row.RewardExp()), static_cast<double>(row.RewardGold()),
                                  static_cast<double>(row.RewardValue3()), static_cast<double>(row.RewardValue4()),
                                  PageTitleRewardText(row.TitleRewardId(0)), PageTitleRewardText(row.TitleRewardId(1))});
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    PageRewardArrays fixed;
    PageRewardArrays selectable;
    // If the movie or an array is not available, only the reward lists are left out; the
    // conditions below are still shown.
    if (movie && fixed.Create(*movie) && selectable.Create(*movie))
    {
        // The companion comes first among the fixed rewards, with count 1 and no mask. Its entry
        // carries a helper id where the others carry item ids, which is why OnRewardSlotOver
        // compares the id with HelperRewardId.
        if (const uint32_t helperId = row.HelperRewardId(); helperId != 0)
        {
            const tb_Helper* helper = PageTables().GetHelper(helperId);
            fixed.Add(helper ? std::u16string(helper->listIcon) : std::u16string(), std::u16string(), 1, helperId);
        }
        PageAddItemRewards(fixed, row.BasicRewardMode(), [&](size_t s) { return row.BasicRewardId(s); },
                           [&](size_t s) { return row.BasicRewardCount(s); });
        InvokeRoot("SetRewardItem", fixed.Args());
        PageAddItemRewards(selectable, row.ChoiceRewardMode(), [&](size_t s) { return row.ChoiceRewardId(s); },
                           [&](size_t s) { return row.ChoiceRewardCount(s); });
        InvokeRoot("SetSelectRewardItem", selectable.Args());
    }
    // Lists only the completed conditions, in the episode's order. The done text is appended
    // before the length limit, which therefore covers the whole line.
    for (const auto& condition : episode->quests)
    {
        if (!condition || !condition->IsComplete()) continue;
        std::u16string line;
        condition->GetTitleText(line);
        line += GetUIString(kPageConditionDone);
        InvokeRoot("AddCondition", VScaleformValueArg{BoundedText(std::move(line), kPageConditionLineLength)});
    }
    uint32_t district = 0;
    uint32_t mazeArea = 0;
    // A finished episode shows its completion texts 4 and 5 and its completion place; one still
    // running shows the next condition and that condition's place.
    if (episode->status == CQuestMgr::kEpisodeDone)
    {
        InvokeRoot("AddProgressCondition",
                   VScaleformValueArg{PageScriptText(row.questScriptId, 4), PageScriptText(row.questScriptId, 5)});
        district = row.CompletionDistrict();
        mazeArea = row.CompletionMazeArea();
    }
    else
    {
        const QuestInfo* next = PageNextCondition(*episode);
        // When each remaining condition still waits for a prerequisite, no progress line and no
        // place are sent, and both stay as QuestContentsReset left them.
        if (!next) return;
        std::u16string title;
        next->GetTitleText(title);
        InvokeRoot("AddProgressCondition", VScaleformValueArg{title, PageScriptText(next->record->titleTextId, 2)});
        district = next->record->AreaDistrict();
        mazeArea = next->record->AreaMazeArea();
    }
    InvokeRoot("SetProgressConditionArea", VScaleformValueArg{PageDistrictName(district), PageMazeAreaName(mazeArea)});
}

// Works from the episode table alone, so a completed episode needs no entry in the quest manager.
// It shows script text 2, where the page in progress shows text 3.
void QuestDialog_cl::_SetCompleteQuestInfo(uint32_t episodeId) const
{
    const tb_Quest_Episode* row = PageTables().FindQuestEpisode(episodeId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "RenewalQuestDialog_cl::_SetCompleteQuestInfo => tbQuest is NULL!!!");
        return;
    }
    const EpisodeTitles titles = TitlesOf(*row, false);
    InvokeRoot("QuestTreeContentsReset");
    InvokeRoot("SetQuestTreeContents", VScaleformValueArg{titles.season, titles.chapter, titles.episode,
                                                          PageScriptText(row->questScriptId, 2), std::u16string()});
}

void QuestDialog_cl::SetQuestText() const
{
    std::vector<VScaleformValue> texts;
    // One argument per text, in the order of kPageFixedTexts, all sent in a single call. Open
    // needs this only on the first opening.
    for (const uint16_t id : kPageFixedTexts)
        texts.emplace_back(BoundedText(GetUIString(id), kPageFixedTextLength));
    InvokeRoot("SetQuestText", VScaleformValueArg(std::move(texts)));
}
