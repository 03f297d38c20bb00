// The achievement page's list: the group headers of the main list and one entry per achievement in the sub
// list, rebuilt from the achievement manager's maps or edited from what it changed since it last looked.
#include "GameClient/UI/Character/AchievementDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <array>

namespace
{
// Sizes kCategoryTexts and bounds the category loops here, so it has to stay tied to the manager's
// count: a larger number would ask the manager for categories it does not have.
constexpr int32_t kListCategories = AchievementProgressManager::kCategoryCount;
// The group number goes into an entry as "nIndex", beside the category in "nTabNum". Header rows
// carry no group number, but RefreshAchievementList appends them in this same order, open before
// rewarded, so changing these values means checking that order too.
constexpr int32_t kOpenGroup = 0;
constexpr int32_t kRewardedGroup = 1;
constexpr uint16_t kOpenGroupText = 49313;
constexpr uint16_t kRewardedGroupText = 49314;
// Indexed by category number, so the order matters. The array takes its size from the manager's
// count: with more categories than ids here the remaining elements would silently be 0, while with
// fewer the initializer would not compile.
constexpr std::array<uint16_t, kListCategories> kCategoryTexts{49304, 49305, 49306, 49307, 49308, 2101, 49342};
// Marks an entry that has no counter, as rewarded ones do. BuildAchievementEntry then leaves
// "strCount" out, and ProgressPercent answers 100 instead of dividing.
constexpr int32_t kWithoutProgress = -1;

VScaleformMovieInstance* ListPanelMovie()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetMovieInstance() : nullptr;
}

// The object has to be created by the movie itself before members can be set on it. Without a
// panel or movie the value is returned unset, which is why the callers that fill lists test
// ListPanelMovie first.
VScaleformValue NewListObject()
{
    VScaleformValue object;
    if (VScaleformMovieInstance* movie = ListPanelMovie()) movie->CreateObject(object);
    return object;
}

std::u16string CategoryText(int32_t category)
{
    // An out-of-range category gives an empty text, which AppendMainEntry turns into an empty
    // header name instead of reading past the array.
    if (category < 0 || category >= kListCategories) return {};
    return GetUIString(kCategoryTexts[static_cast<size_t>(category)]);
}

std::u16string ProgressOfGoalText(int32_t progress, int32_t goal)
{
    return DecimalText(progress) + u" / " + DecimalText(goal);
}

// A title field names a tb_Title_Reward row (a title per class) or directly a tb_Title_String id.
std::u16string RewardTitleText(uint32_t titleField)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // Starts as the field itself, so a field without a per-class row is looked up directly as a
    // title id.
    uint32_t titleId = titleField;
    const tb_Title_Reward* perClass = tables->FindTitleReward(titleField);
    const int32_t classId = LocalPlayerView::ClassId();
    // Class ids count from 1 while the array counts from 0, so class 3 reads classTitleIds[2].
    // With no local player, or a class outside the array, the field's own value stays in use.
    if (perClass && LocalPlayerView::Exists() && classId >= 1 &&
        classId <= static_cast<int32_t>(perClass->classTitleIds.size()))
        titleId = perClass->classTitleIds[static_cast<size_t>(classId - 1)];
    const tb_Title_String* title = tables->FindTitleString(titleId);
    return title ? std::u16string(title->texts[0]) : std::u16string{};
}

// The first element of the array whose "nId" is the id; -1 when none (or the array is not bound).
int32_t FindById(const VScaleformValue& list, int32_t achievementId)
{
    // An unbound or released list is not an array, so callers get "not found" and need no test of
    // their own before searching.
    if (!list.IsArray()) return -1;
    for (uint32_t index = 0; index < list.GetArraySize(); ++index)
    {
        VScaleformValue element;
        VScaleformValue id;
        // Numbers come back from the movie as doubles. A 32-bit integer converts to a double
        // exactly, so comparing with == is reliable here. Elements without a numeric "nId" are
        // passed over.
        if (list.GetElement(index, element) && element.GetMember("nId", id) && id.IsNumber() &&
            id.GetNumber() == static_cast<double>(achievementId))
            return static_cast<int32_t>(index);
    }
    return -1;
}
} // namespace

// Gives the gauge value from 0 to 100: 3 of 4 gives 75, and 12 of 10 is held at 100.
float AchievementDialog_cl::ProgressPercent(int32_t progress, int32_t goal)
{
    if (progress == kWithoutProgress || goal == kWithoutProgress) return 100.0f;
    // Stands before the over-goal test on purpose: 5 of 0 gives 0 here, whereas the next test
    // would call it 100. It also keeps the division below away from a zero goal.
    if (progress == 0 || goal == 0) return 0.0f;
    if (progress > goal) return 100.0f;
    return static_cast<float>(progress) / static_cast<float>(goal) * 100.0f;
}

// Builds the movie object for one achievement from its table row and the given state. It does not
// touch the lists; SetAchievementEntry places the result. The member names are what the movie
// reads, so renaming one here means renaming it there as well.
VScaleformValue AchievementDialog_cl::BuildAchievementEntry(const tb_Achievement& row, int32_t category, int32_t group,
                                                            int32_t button, int32_t progress, int32_t goal) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The script row may be missing; name and description are then sent as empty strings and the
    // rest of the entry is still filled.
    const tb_Achievement_Script* script = tables->FindAchievementScript(row.scriptId);
    VScaleformValue entry = NewListObject();
    entry.SetMember("nTabNum", VScaleformValue(category));
    entry.SetMember("nIndex", VScaleformValue(group));
    entry.SetMember("strIcon", VScaleformValue(std::u16string(row.iconName) + u".png"));
    entry.SetMember("strName", VScaleformValue(script ? std::u16string(script->texts[0]) : std::u16string{}));
    // Both numbers must be real for the counter to be written. A rewarded entry passes -1 for both
    // and so has no "strCount" member at all, rather than a text such as "-1 / -1".
    if (progress != kWithoutProgress && goal != kWithoutProgress)
        entry.SetMember("strCount", VScaleformValue(ProgressOfGoalText(progress, goal)));
    entry.SetMember("strDesc", VScaleformValue(script ? std::u16string(script->texts[1]) : std::u16string{}));
    entry.SetMember("strGold", VScaleformValue(DecimalText(static_cast<int32_t>(row.gold))));
    entry.SetMember("strEher", VScaleformValue(DecimalText(static_cast<int32_t>(row.secondAmount))));
    entry.SetMember("strBP", VScaleformValue(DecimalText(static_cast<int32_t>(row.bp))));
    entry.SetMember("strTitle", VScaleformValue(RewardTitleText(row.titleA) + u" " + RewardTitleText(row.titleB)));
    for (size_t reward = 0; reward < row.rewardIds.size(); ++reward)
    {
        // Passing true keeps the raw reward id when no class item can be chosen.
        // OnOverAchievementListSlot resolves with the same flag, so the icon and its tooltip come
        // from the same item.
        const uint32_t itemId = ResolveRewardItem(row.rewardKinds[reward], row.rewardIds[reward], true);
        const tb_Item* item = tables->GetItem(itemId);
        const tb_item_script* itemScript = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
        // Numbers the members by reward slot: slot 0 fills "strItem0", "strGradePath0" and
        // "nCount0". A slot without an item still gets its members, with empty paths, so the movie
        // finds the same set on each entry.
        const std::string suffix = std::to_string(reward);
        entry.SetMember("strItem" + suffix, VScaleformValue(itemScript ? std::u16string(itemScript->iconName) + u".png"
                                                                       : std::u16string{}));
        entry.SetMember("strGradePath" + suffix,
                        VScaleformValue(itemScript ? GetSlotMaskIconPath(item->grade) : std::u16string{}));
        entry.SetMember("nCount" + suffix, VScaleformValue(static_cast<int32_t>(row.rewardCounts[reward])));
    }
    entry.SetMember("strProgress", VScaleformValue(ProgressPercent(progress, goal)));
    entry.SetMember("nBtnIndex", VScaleformValue(button));
    entry.SetMember("nId", VScaleformValue(static_cast<int32_t>(row.id)));
    return entry;
}

// An entry placed again replaces the one of its id and moves to the end.
void AchievementDialog_cl::SetAchievementEntry(int32_t category, int32_t achievementId, int32_t group, int32_t button,
                                               int32_t progress, int32_t goal, bool notify) const
{
    // Tested before any table work: without the list clip there is nothing to place the entry in
    // or to notify.
    if (GetMovieValue(kAchievementListClip).IsUndefined()) return;
    const tb_Achievement* row =
        GameTableManager::GetInstance()->GetAchievement(static_cast<uint32_t>(achievementId));
    if (category < 0 || category >= kListCategories || !ListPanelMovie() || !row) return;
    const VScaleformValue entry = BuildAchievementEntry(*row, category, group, button, progress, goal);
    if (m_achievementSubList.IsArray())
    {
        // The old entry is looked up and removed before the new one is pushed, so an id appears at
        // most once in the list. This is what lets changes be applied over a freshly built list
        // without doubling entries. The index found is good only until the removal.
        if (const int32_t held = FindById(m_achievementSubList, achievementId); held >= 0)
            m_achievementSubList.RemoveElement(static_cast<uint32_t>(held));
        m_achievementSubList.PushBack(entry);
    }
    // Bulk filling passes false and sends one "UpdateSubList" at the end; single edits pass true
    // so that the movie redraws at once.
    if (notify) InvokeMovie(kAchievementListClip, "UpdateSubList", VScaleformValueArg{});
}

// Adds a group header without looking for an existing one, so the main list has to be emptied
// before headers are added again. The name is "category - header", or empty when either text is
// missing.
void AchievementDialog_cl::AppendMainEntry(int32_t category, uint16_t headerTextId) const
{
    const std::u16string categoryText = CategoryText(category);
    const std::u16string headerText = GetUIString(headerTextId);
    VScaleformValue entry = NewListObject();
    entry.SetMember("nTabNum", VScaleformValue(category));
    entry.SetMember("strName", VScaleformValue(categoryText.empty() || headerText.empty()
                                                   ? std::u16string{}
                                                   : categoryText + u" - " + headerText));
    entry.SetMember("strCount", VScaleformValue(std::u16string{}));
    if (m_achievementMainList.IsArray()) m_achievementMainList.PushBack(entry);
}

// Finished ones first, then those in progress, each in the map's own order.
void AchievementDialog_cl::AddOpenGroup(int32_t category, int32_t group) const
{
    if (GetMovieValue(kAchievementListClip).IsUndefined() || !ListPanelMovie()) return;
    // The header is appended before the maps are walked, so a category with no open achievements
    // still shows its header.
    AppendMainEntry(category, kOpenGroupText);
    const AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    achievements.GetCompleted(category).ForEach(
        [&](uint32_t id, const std::unique_ptr<AchievementProgress>& record)
        {
            // The target is passed as the progress too, so a finished achievement reads for
            // example "10 / 10" at 100 percent without consulting its current count.
            SetAchievementEntry(category, static_cast<int32_t>(id), group, kButtonClaimable, record->target,
                                record->target, false);
        });
    achievements.GetOpen(category).ForEach(
        [&](uint32_t id, const std::unique_ptr<AchievementProgress>& record)
        {
            SetAchievementEntry(category, static_cast<int32_t>(id), group, kButtonInProgress, record->current,
                                record->target, false);
        });
}

void AchievementDialog_cl::AddRewardedGroup(int32_t category, int32_t group) const
{
    if (GetMovieValue(kAchievementListClip).IsUndefined() || !ListPanelMovie()) return;
    AppendMainEntry(category, kRewardedGroupText);
    // The rewarded collection holds bare ids with no progress records, so the entries are built
    // without a counter and with a full gauge.
    for (const int32_t id : AchievementProgressManager::GetInstance().GetRewarded(category))
        SetAchievementEntry(category, id, group, kButtonRewarded, kWithoutProgress, kWithoutProgress, false);
}

// Rebuilds both lists from the manager's maps. With selectDefault the movie is also told which
// category to show, provided the achievement tab is current.
void AchievementDialog_cl::RefreshAchievementList(bool selectDefault)
{
    if (GetMovieValue(kAchievementListClip).IsUndefined()) return;
    // The bound arrays are emptied here, and the movie's own display by "ClearList" further down.
    // Skipping this step would double the headers, since AppendMainEntry does not search for old
    // ones.
    if (m_achievementMainList.IsArray()) m_achievementMainList.ClearElements();
    if (m_achievementSubList.IsArray()) m_achievementSubList.ClearElements();
    UpdateTabMarks(selectDefault);
    UpdateCategoryCounts();
    UpdateCategoryProgress();
    InvokeMovie(kAchievementListClip, "ClearList", VScaleformValueArg{});
    for (int32_t category = 0; category < kListCategories; ++category)
    {
        AddOpenGroup(category, kOpenGroup);
        AddRewardedGroup(category, kRewardedGroup);
    }
    // Sent once after all categories are in, because the entries above were placed without
    // notifying the movie.
    InvokeMovie(kAchievementListClip, "UpdateMainList", VScaleformValueArg{});
    InvokeMovie(kAchievementListClip, "UpdateSubList", VScaleformValueArg{});
}

// Without the list clip the changes wait in the manager for a later application.
void AchievementDialog_cl::ApplyAchievementChanges(bool selectDefault)
{
    if (GetMovieValue(kAchievementListClip).IsUndefined()) return;
    AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    // These three read the manager's totals and maps, not its recent lists, so they do not depend
    // on the list edits that follow.
    UpdateTabMarks(selectDefault);
    UpdateCategoryCounts();
    UpdateCategoryProgress();
    // The movie first drops the rewarded ids; the later loop by category puts them back in the
    // rewarded group, with the claimed button and no counter.
    for (const int32_t id : achievements.GetRecentlyRewarded())
        InvokeMovie(kAchievementListClip, "SelectedDeleteList", VScaleformValueArg{VScaleformValue(id)});
    // The record's state is handed on as the button index, so the two share one numbering.
    for (const AchievementProgress* record : achievements.GetRecentlyChained())
        SetAchievementEntry(record->category, record->achievementId, kOpenGroup, record->state, record->current,
                            record->target, true);
    for (int32_t category = 0; category < kListCategories; ++category)
        for (const int32_t id : achievements.GetRecentlyRewarded(category))
            SetAchievementEntry(category, id, kRewardedGroup, kButtonRewarded, kWithoutProgress, kWithoutProgress,
                                true);
    ApplyChangedRecords();
    // Must come last: the loops above and ApplyChangedRecords read these lists, and clearing them
    // here keeps a change from being applied a second time.
    achievements.ClearRecentLists();
}

// A changed record the list holds is edited in place; one it does not hold goes to the movie.
void AchievementDialog_cl::ApplyChangedRecords() const
{
    for (const auto& [id, record] : AchievementProgressManager::GetInstance().GetRecentlyUpdated())
    {
        if (!record) continue;
        // State 0 means finished. Such a record is shown with its target on both sides and a full
        // gauge whatever its current count says, so a target of 10 reads "10 / 10".
        const bool finished = record->state == 0;
        const float percent = finished ? 100.0f : ProgressPercent(record->current, record->target);
        const std::u16string count =
            finished ? ProgressOfGoalText(record->target, record->target) : ProgressOfGoalText(record->current, record->target);
        if (const int32_t held = FindById(m_achievementSubList, id); held >= 0)
        {
            // The element refers to the object inside the movie's array, so setting members on it
            // changes the listed entry and keeps its position, unlike SetAchievementEntry, which
            // moves it to the end.
            VScaleformValue element;
            m_achievementSubList.GetElement(static_cast<uint32_t>(held), element);
            element.SetMember("strCount", VScaleformValue(count));
            element.SetMember("strProgress", VScaleformValue(percent));
            element.SetMember("nBtnIndex", VScaleformValue(record->state));
            continue;
        }
        // The percentage is cut to an integer for this call: 2 of 3 is sent as 66. The arguments
        // are positional, so their order is part of the agreement with the movie.
        InvokeMovie(kAchievementListClip, "SelectedChangeList",
                    VScaleformValueArg{VScaleformValue(id), VScaleformValue(count),
                                       VScaleformValue(static_cast<int32_t>(percent)), VScaleformValue(record->state)});
    }
}

// Clears the movie's display only; the bound arrays keep their elements, which
// RefreshAchievementList empties separately.
void AchievementDialog_cl::ClearAchievementList() const
{
    InvokeMovie(kAchievementListClip, "ClearList", VScaleformValueArg{});
}
