/*
 * Sorts the player's achievements into open, completed and rewarded sets per category and keeps
 * them in step with the server's messages. Init must run first, because it builds the reward bit
 * index and the category totals that the select message and the emblem grades rely on. A select
 * clears and rebuilds the sets, an update advances an open record or resets its chain, and a
 * reward moves a completed id on. The maps own the records while some recent lists hold bare
 * pointers to them, so Store, Take and ResetChain call Forget before a record goes.
 */
#include "GameClient/Manager/AchievementProgressManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/IAchievementView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <limits>

namespace
{
// The emblem of category n is the row 4000 + n.
constexpr uint16_t kFirstEmblemId = 4000;
// Step ids are built from the group: step 3 of group 12 is row 1203.
constexpr int32_t kStepIdsPerGroup = 100;
// A full share is 10000, so 3 of 8 achievements give 3750.
constexpr float kPercentageScale = 10000.0f;
constexpr int32_t kStateCompleted = 0;
constexpr int32_t kStateOpen = 1;

// The server counts in 64 bits; the client's picture holds 32.
int32_t ClampedValue(int64_t value)
{
    // Clamped before the cast, which would otherwise wrap: 3000000000 becomes 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// An id without a row gives -1.
int32_t GroupOf(int32_t achievementId)
{
    const tb_Achievement* row = GameTableManager::GetInstance()->GetAchievement(static_cast<uint32_t>(achievementId));
    return row ? row->group : -1;
}

std::unique_ptr<AchievementProgress> RecordOf(const tb_Achievement& row, int32_t current, int32_t state)
{
    return std::make_unique<AchievementProgress>(AchievementProgress{.achievementId = static_cast<int32_t>(row.id),
                                                                     .current = current,
                                                                     .target = static_cast<int32_t>(row.targetValue),
                                                                     .state = state,
                                                                     .category = row.category});
}
} // namespace

// The gate for ids that come from messages and tables. A row it returns has a category from 0 to
// 6, so callers index the per-category arrays with it unchecked.
const tb_Achievement* AchievementProgressManager::TrackedRow(int32_t achievementId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Achievement* row = tables ? tables->GetAchievement(static_cast<uint32_t>(achievementId)) : nullptr;
    return row && IsTrackedCategory(row->category) ? row : nullptr;
}

void AchievementProgressManager::Init()
{
    m_categoryTotals = {};
    m_rewardBits.clear();
    for (const tb_Achievement& row : GameTableManager::GetInstance()->GetTable<tb_Achievement>())
    {
        if (!IsTrackedCategory(row.category)) continue;
        // The first row with a given reward bit keeps it; a later row with the same bit still
        // counts in its category's total.
        m_rewardBits.try_emplace(row.rewardBit, static_cast<int32_t>(row.id));
        ++m_categoryTotals[row.category];
    }
    m_initialized = true;
}

void AchievementProgressManager::Release()
{
    m_rewardBits.clear();
    Clear();
    m_categoryTotals = {};
    m_initialized = false;
}

void AchievementProgressManager::Clear()
{
    // The recent lists go first, because they point at records that the maps below are about to
    // free.
    ClearRecentLists();
    for (int32_t category = 0; category < kCategoryCount; ++category)
    {
        m_open[Index(category)].RemoveAll();
        m_completed[Index(category)].RemoveAll();
        m_rewarded[Index(category)].clear();
    }
    if (m_view) m_view->ClearList();
}

void AchievementProgressManager::ClearRecentLists()
{
    m_recentlyUpdated.clear();
    m_recentlyChained.clear();
    m_recentlyRewarded.clear();
    for (std::vector<int32_t>& list : m_recentlyRewardedByCategory)
        list.clear();
    m_recentlyCompleted.clear();
}

void AchievementProgressManager::ReceiveAchieveSelect(const RewardBits& rewardBits,
                                                      const std::vector<STAchieveValue>& list)
{
    Clear();
    ApplyCompletedAndRewarded(rewardBits, list);
    ApplyOpenList(list);
    // Comes last, because it opens only achievements that the two steps before have not stored in
    // any state.
    OpenLevelAchievements();
    if (m_view) m_view->MarkListRefresh();
}

void AchievementProgressManager::ReceiveAchieveUpdate(const std::vector<STAchieveProgressInfo>& list)
{
    UpdateProgress(list);
    RefreshAchievementDialog();
}

void AchievementProgressManager::ReceiveAchieveReward(int32_t achievementId)
{
    const tb_Achievement* row = TrackedRow(achievementId);
    if (!row) return;
    // Only a completed achievement can be rewarded, so a repeated message finds nothing and
    // changes nothing. From here on just the id is kept; the record itself is freed when the
    // function returns.
    std::unique_ptr<AchievementProgress> record = Take(m_completed[row->category], achievementId);
    if (!record) return;
    m_rewarded[row->category].push_back(achievementId);
    m_recentlyRewarded.push_back(achievementId);
    m_recentlyRewardedByCategory[row->category].push_back(achievementId);
    RefreshAchievementDialog();
}

void AchievementProgressManager::RefreshAchievementDialog()
{
    if (m_view) m_view->Refresh();
}

// Every step of a listed chain up to the listed value is complete; a set reward bit moves its achievement on to
// rewarded.
void AchievementProgressManager::ApplyCompletedAndRewarded(const RewardBits& rewardBits,
                                                           const std::vector<STAchieveValue>& list)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    for (const STAchieveValue& entry : list)
    {
        const tb_Achievement* listed = TrackedRow(entry.achieveId);
        if (!listed) continue;
        const int64_t value = entry.value;
        // With targets 10, 50 and 100 in group 12 and a listed value of 60, steps 1201 and 1202
        // are stored as completed and 1203 is skipped. A step id without a row ends the walk.
        for (int32_t step = 1; step <= listed->stepCount; ++step)
        {
            const auto stepId = static_cast<uint32_t>(listed->group * kStepIdsPerGroup + step);
            const tb_Achievement* row = tables->GetAchievement(stepId);
            if (!row) break;
            const auto target = static_cast<int32_t>(row->targetValue);
            if (value < target || !IsTrackedCategory(row->category)) continue;
            Store(m_completed[row->category], RecordOf(*row, target, kStateOpen));
        }
    }
    for (size_t byte = 0; byte < rewardBits.size(); ++byte)
        for (int32_t bit = 0; bit < 8; ++bit)
        {
            if ((rewardBits[byte] & (1u << bit)) == 0) continue;
            // Bits count from the lowest of each byte: bit 3 of byte 2 is reward bit 19. Bits that
            // Init did not index are passed over.
            const auto found = m_rewardBits.find(static_cast<uint16_t>(byte * 8 + static_cast<size_t>(bit)));
            if (found == m_rewardBits.end()) continue;
            const tb_Achievement* row = TrackedRow(found->second);
            if (!row) continue;
            // The record taken out is freed at once. The id is added to the rewarded list even
            // when no completed record was there, as for a chain that the list does not name.
            Take(m_completed[row->category], found->second);
            m_rewarded[row->category].push_back(found->second);
        }
}

void AchievementProgressManager::ApplyOpenList(const std::vector<STAchieveValue>& list)
{
    for (const STAchieveValue& entry : list)
    {
        const tb_Achievement* row = TrackedRow(entry.achieveId);
        // A value at the target is not open: with a target of 100, 99 is stored here and 100 is
        // not. The comparison uses the full 64-bit value; only the stored one is clamped.
        if (!row || entry.value >= static_cast<int32_t>(row->targetValue)) continue;
        Store(m_open[row->category], RecordOf(*row, ClampedValue(entry.value), kStateOpen));
    }
}

void AchievementProgressManager::UpdateProgress(const std::vector<STAchieveProgressInfo>& list)
{
    for (const STAchieveProgressInfo& entry : list)
    {
        const tb_Achievement* row = TrackedRow(entry.achieveId);
        if (!row) continue;
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ACHIEVE_UPDATE : %d", entry.achieveId);
        if (entry.value != 0)
        {
            AdvanceOpenAchievement(*row, ClampedValue(entry.value));
            continue;
        }
        // The group has to leave first, since OpenLevelAchievements skips ids that are still
        // tracked. The chain's entry achievement can then open again at 0.
        ResetChain(*row);
        OpenLevelAchievements();
        if (m_view) m_view->RefreshList();
    }
}

void AchievementProgressManager::AdvanceOpenAchievement(const tb_Achievement& row, int32_t value)
{
    ProgressMap& open = m_open[row.category];
    std::unique_ptr<AchievementProgress>* found = open.Find(row.id);
    // Only an open achievement advances; an update for one that is completed, rewarded or not yet
    // opened ends here.
    if (!found) return;
    AchievementProgress* record = found->get();
    record->current = value;
    // Keyed by id, so several updates before the dialog looks leave one entry. It points at the
    // record itself and therefore shows the latest value.
    m_recentlyUpdated.try_emplace(record->achievementId, record);
    if (record->current < record->target) return;
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ACHIEVE_UPDATE : COMPLETE!!");
    // Moved out before Remove destroys the slot. The record keeps its address while it changes
    // maps, so the pointer in m_recentlyUpdated stays valid.
    std::unique_ptr<AchievementProgress> completed = std::move(*found);
    open.Remove(row.id);
    completed->state = kStateCompleted;
    Store(m_completed[row.category], std::move(completed));
    MarkCompleted(static_cast<int32_t>(row.id));
    // The value passed on is the one received, not the target, so that it can reach beyond the
    // next step.
    FollowChain(row, value);
    if (m_view) m_view->MarkNewCompletion();
}

// The chain's next steps take the completed step's value: each one it reaches completes too, the first it does not
// reach opens.
void AchievementProgressManager::FollowChain(const tb_Achievement& completedRow, int32_t value)
{
    // With targets 10, 50 and 100, a value of 60 that completes the first step also completes the
    // second and opens the third at 60. A nextId of 0 or a step outside the tracked categories
    // ends the walk.
    auto next = static_cast<int32_t>(completedRow.nextId);
    while (next != 0)
    {
        const tb_Achievement* row = TrackedRow(next);
        if (!row) return;
        std::unique_ptr<AchievementProgress> record = RecordOf(*row, value, kStateOpen);
        // Kept before the move into the map, because the recent list needs the pointer after
        // record has given up ownership.
        AchievementProgress* stored = record.get();
        if (record->current < record->target)
        {
            Store(m_open[row->category], std::move(record));
            m_recentlyChained.push_back(stored);
            return;
        }
        // A step completed on the way shows exactly its target: 50 of 50, not 60 of 50.
        record->current = record->target;
        record->state = kStateCompleted;
        Store(m_completed[row->category], std::move(record));
        m_recentlyChained.push_back(stored);
        MarkCompleted(next);
        next = static_cast<int32_t>(row->nextId);
    }
}

void AchievementProgressManager::MarkCompleted(int32_t achievementId)
{
    m_recentlyCompleted.push_back(achievementId);
    if (m_view) m_view->PlayCompletionSound();
}

// A value of 0 starts the chain over: its group leaves the category, whatever state its steps were in.
void AchievementProgressManager::ResetChain(const tb_Achievement& row)
{
    const auto inGroup = [&row](int32_t achievementId) { return GroupOf(achievementId) == row.group; };
    for (ProgressMap* map : {&m_open[row.category], &m_completed[row.category]})
        for (const uint32_t achievementId : map->Keys())
        {
            if (!inGroup(static_cast<int32_t>(achievementId))) continue;
            // Must precede Remove, which frees the record that the recent lists may still point
            // at.
            Forget(map->Find(achievementId)->get());
            map->Remove(achievementId);
        }
    std::erase_if(m_rewarded[row.category], inGroup);
}

void AchievementProgressManager::OpenLevelAchievements()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMoverEx* player = objects ? CObjectMng::FindMover(objects->GetMyPlayerID()) : nullptr;
    // Needs the local player for the level and Init for the tables' index; without either, nothing
    // opens.
    if (!player || !m_initialized) return;
    const int32_t level = player->GetLevel();
    for (const tb_Achievement_begin& begin : GameTableManager::GetInstance()->GetTable<tb_Achievement_begin>())
    {
        if (begin.minimumLevel > level) continue;
        const auto achievementId = static_cast<int32_t>(begin.achievementId);
        // Makes repeated calls harmless to progress: an achievement in any of the three states
        // keeps its place and value.
        if (IsTracked(achievementId)) continue;
        if (const tb_Achievement* row = TrackedRow(achievementId))
            Store(m_open[row->category], RecordOf(*row, 0, kStateOpen));
    }
}

// Searches all categories, so the caller needs no row for the id.
bool AchievementProgressManager::IsTracked(int32_t achievementId) const
{
    for (int32_t category = 0; category < kCategoryCount; ++category)
        if (std::ranges::find(m_rewarded[Index(category)], achievementId) != m_rewarded[Index(category)].end() ||
            m_open[Index(category)].Contains(static_cast<uint32_t>(achievementId)) ||
            m_completed[Index(category)].Contains(static_cast<uint32_t>(achievementId)))
            return true;
    return false;
}

bool AchievementProgressManager::IsRewarded(int32_t achievementId) const
{
    return std::ranges::any_of(m_rewarded, [achievementId](const std::vector<int32_t>& list)
                               { return std::ranges::find(list, achievementId) != list.end(); });
}

int32_t AchievementProgressManager::GetCategoryEmblemGrade(int32_t category) const
{
    if (!IsTrackedCategory(category)) return -1;
    // Completed achievements count as done even while their reward is still to be taken.
    const auto done = static_cast<int32_t>(m_rewarded[Index(category)].size() + m_completed[Index(category)].GetCount());
    const int32_t total = m_categoryTotals[Index(category)];
    // The share of -1 lies below a threshold of 0, so a category with nothing done does not earn a
    // grade that starts at 0.
    if (done == 0 || total <= 0) return EmblemGrade(category, -1);
    return EmblemGrade(category,
                       static_cast<int32_t>(static_cast<float>(done) / static_cast<float>(total) * kPercentageScale));
}

// A category without achievements has no share at all.
int32_t AchievementProgressManager::GetEmblemGradeForCount(int32_t category, int32_t count) const
{
    if (!IsTrackedCategory(category)) return -1;
    const int32_t total = m_categoryTotals[Index(category)];
    if (total <= 0) return EmblemGrade(category, -1);
    // The cast cuts the fraction off: 1 of 3 gives 3333.
    return EmblemGrade(category,
                       static_cast<int32_t>(static_cast<float>(count) / static_cast<float>(total) * kPercentageScale));
}

int32_t AchievementProgressManager::EmblemGrade(int32_t category, int32_t percentage) const
{
    const tb_Achievement_Emblem* emblem =
        GameTableManager::GetInstance()->GetAchievementEmblem(static_cast<uint16_t>(kFirstEmblemId + category));
    if (!emblem) return -1;
    // Searched from the top, so the highest grade reached wins. With thresholds 1000, 3000, 5000,
    // 7000 and 10000, a share of 3750 gives grade 1.
    for (int32_t grade = 4; grade >= 0; --grade)
        if (emblem->gradeThresholds[static_cast<size_t>(grade)] <= percentage) return grade;
    return -1;
}

void AchievementProgressManager::Store(ProgressMap& map, std::unique_ptr<AchievementProgress> record)
{
    const auto achievementId = static_cast<uint32_t>(record->achievementId);
    // A record already held under this id is about to be replaced, so its pointers leave the
    // recent lists first.
    if (const std::unique_ptr<AchievementProgress>* found = map.Find(achievementId)) Forget(found->get());
    map.Set(achievementId, std::move(record));
}

// Hands ownership to the caller, or null when the id is not in the map. The record leaves the
// recent lists although it still lives, because the caller may free it at any time.
std::unique_ptr<AchievementProgress> AchievementProgressManager::Take(ProgressMap& map, int32_t achievementId)
{
    std::unique_ptr<AchievementProgress>* found = map.Find(static_cast<uint32_t>(achievementId));
    if (!found) return nullptr;
    std::unique_ptr<AchievementProgress> record = std::move(*found);
    map.Remove(static_cast<uint32_t>(achievementId));
    Forget(record.get());
    return record;
}

// A released record leaves the recent lists with it, so the dialog never reads a freed one.
void AchievementProgressManager::Forget(const AchievementProgress* record)
{
    std::erase_if(m_recentlyUpdated, [record](const auto& entry) { return entry.second == record; });
    std::erase(m_recentlyChained, record);
}
