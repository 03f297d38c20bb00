#pragma once
// The client's picture of the player's achievements, which the server keeps: per category (0 to 6) the open ones
// with their current value, the completed ones whose reward is not yet taken, and the rewarded ones. A chain's
// steps share a group and have ever higher targets; completing one opens the next. The full list of the select
// message rebuilds everything, updates advance it, rewards move it on; the achievement dialog reads what changed
// since it last looked.
#include "GameClient/Network/Records/FeatureRecords.h"
#include "Platform/Engine/IntHashMap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class IAchievementView;
struct tb_Achievement;

// One tracked achievement. An achievement completed by an update has state 0; one built complete from the
// select message keeps 1.
struct AchievementProgress
{
    int32_t achievementId = 0;
    int32_t current = 0;
    int32_t target = 0;
    int32_t state = 1;
    int32_t category = 7;
};

class AchievementProgressManager
{
public:
    static constexpr int32_t kCategoryCount = 7;
    static constexpr size_t kRewardBitBytes = 128;
    using RewardBits = std::array<uint8_t, kRewardBitBytes>;
    // Keyed by achievement id in 17 buckets: the achievement list shows the records in this map's order.
    using ProgressMap = IntHashMap<std::unique_ptr<AchievementProgress>>;

    virtual ~AchievementProgressManager() = default;

    static AchievementProgressManager& GetInstance();
    void SetView(IAchievementView* view) { m_view = view; }

    void Init();
    void Release();
    void Clear();
    void ClearRecentLists();

    void ReceiveAchieveSelect(const RewardBits& rewardBits, const std::vector<STAchieveValue>& list);
    void ReceiveAchieveUpdate(const std::vector<STAchieveProgressInfo>& list);
    void ReceiveAchieveReward(int32_t achievementId);
    void OpenLevelAchievements();
    void RefreshAchievementDialog();

    bool IsRewarded(int32_t achievementId) const;
    // 0 to 4, or -1 for none; the share of a category's achievements done, in hundredths of a percent, against
    // the category emblem's thresholds.
    int32_t GetCategoryEmblemGrade(int32_t category) const;
    int32_t GetEmblemGradeForCount(int32_t category, int32_t count) const;

    int32_t GetCategoryTotal(int32_t category) const { return m_categoryTotals[Index(category)]; }
    // The counters of the seven categories together, as the quick menu's achievement button shows them.
    int32_t SumCategoryCounts() const
    {
        int32_t sum = 0;
        for (const int32_t total : m_categoryTotals) sum += total;
        return sum;
    }
    const ProgressMap& GetOpen(int32_t category) const { return m_open[Index(category)]; }
    const ProgressMap& GetCompleted(int32_t category) const { return m_completed[Index(category)]; }
    const std::vector<int32_t>& GetRewarded(int32_t category) const { return m_rewarded[Index(category)]; }
    const std::map<int32_t, AchievementProgress*>& GetRecentlyUpdated() const { return m_recentlyUpdated; }
    const std::vector<AchievementProgress*>& GetRecentlyChained() const { return m_recentlyChained; }
    const std::vector<int32_t>& GetRecentlyRewarded() const { return m_recentlyRewarded; }
    const std::vector<int32_t>& GetRecentlyRewarded(int32_t category) const
    {
        return m_recentlyRewardedByCategory[Index(category)];
    }
    const std::vector<int32_t>& GetRecentlyCompleted() const { return m_recentlyCompleted; }
    // The completion alarm has announced the first of the newly completed.
    void TakeFirstCompleted()
    {
        if (!m_recentlyCompleted.empty()) m_recentlyCompleted.erase(m_recentlyCompleted.begin());
    }

private:
    static size_t Index(int32_t category) { return static_cast<size_t>(category); }
    static bool IsTrackedCategory(int32_t category) { return category >= 0 && category < kCategoryCount; }
    static const tb_Achievement* TrackedRow(int32_t achievementId);

    void ApplyCompletedAndRewarded(const RewardBits& rewardBits, const std::vector<STAchieveValue>& list);
    void ApplyOpenList(const std::vector<STAchieveValue>& list);
    void UpdateProgress(const std::vector<STAchieveProgressInfo>& list);
    void AdvanceOpenAchievement(const tb_Achievement& row, int32_t value);
    void FollowChain(const tb_Achievement& completedRow, int32_t value);
    void ResetChain(const tb_Achievement& row);
    void MarkCompleted(int32_t achievementId);

    void Store(ProgressMap& map, std::unique_ptr<AchievementProgress> record);
    std::unique_ptr<AchievementProgress> Take(ProgressMap& map, int32_t achievementId);
    void Forget(const AchievementProgress* record);
    bool IsTracked(int32_t achievementId) const;
    int32_t EmblemGrade(int32_t category, int32_t percentage) const;

    IAchievementView* m_view = nullptr;
    std::map<uint16_t, int32_t> m_rewardBits;
    std::array<std::vector<int32_t>, kCategoryCount> m_rewarded;
    std::array<int32_t, kCategoryCount> m_categoryTotals{};
    std::array<ProgressMap, kCategoryCount> m_open;
    std::array<ProgressMap, kCategoryCount> m_completed;
    bool m_initialized = false;
    // What changed since the dialog last looked; the records belong to the maps above.
    std::map<int32_t, AchievementProgress*> m_recentlyUpdated;
    std::vector<AchievementProgress*> m_recentlyChained;
    std::vector<int32_t> m_recentlyRewarded;
    std::array<std::vector<int32_t>, kCategoryCount> m_recentlyRewardedByCategory;
    std::vector<int32_t> m_recentlyCompleted;
};
