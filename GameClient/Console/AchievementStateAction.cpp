/*
 * Turns what the achievement manager holds into text, one log line per category that has something
 * to tell and a last line for the recent lists. Do takes the open, completed and rewarded sets of
 * a category in turn; OpenList formats the first with its progress numbers, IdList the other two,
 * and IdsOf first flattens a ProgressMap into the plain id vector that both sort. The manager is
 * held by const reference and merely read.
 */
#include "GameClient/Console/AchievementStateAction.h"

#include "GameClient/Manager/AchievementProgressManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Takes the vector by value because it sorts it: the manager's rewarded list keeps its own order.
// Ids 30, 4, 12 give "4 12 30", and an empty list gives "".
std::string IdList(std::vector<int32_t> ids)
{
    std::ranges::sort(ids);
    std::string text;
    for (const int32_t id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

std::vector<int32_t> IdsOf(const AchievementProgressManager::ProgressMap& map)
{
    std::vector<int32_t> ids;
    map.ForEach([&ids](uint32_t id, const auto&) { ids.push_back(static_cast<int32_t>(id)); });
    return ids;
}

std::string OpenList(const AchievementProgressManager::ProgressMap& open)
{
    std::vector<int32_t> ids = IdsOf(open);
    std::ranges::sort(ids);
    std::string text;
    for (const int32_t id : ids)
    {
        // The double dereference has no null check; it relies on the id having just been read from
        // this same map, and the cast back to unsigned restores the exact key. Id 7 with 3 of 10
        // done is written as "7:3/10".
        const AchievementProgress& record = **open.Find(static_cast<uint32_t>(id));
        text += (text.empty() ? "" : " ") + std::to_string(id) + ":" + std::to_string(record.current) + "/" +
                std::to_string(record.target);
    }
    return text;
}
} // namespace

bool AchievementStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const AchievementProgressManager& achievements = AchievementProgressManager::GetInstance();
    for (int32_t category = 0; category < AchievementProgressManager::kCategoryCount; ++category)
    {
        const auto& open = achievements.GetOpen(category);
        const auto& completed = achievements.GetCompleted(category);
        const std::vector<int32_t>& rewarded = achievements.GetRewarded(category);
        if (open.IsEmpty() && completed.IsEmpty() && rewarded.empty()) continue;
        // The strings behind these c_str() pointers are temporaries that live until the end of
        // this full statement, so they outlast the call; a pointer kept in a variable beforehand
        // would dangle.
        log.ShowLog(0, "AchievementState>> category(%d) open(%s) completed(%s) rewarded(%s) grade(%d)", category,
                    OpenList(open).c_str(), IdList(IdsOf(completed)).c_str(), IdList(rewarded).c_str(),
                    achievements.GetCategoryEmblemGrade(category));
    }
    log.ShowLog(0, "AchievementState>> recent completed(%s) rewarded(%s)",
                IdList(achievements.GetRecentlyCompleted()).c_str(), IdList(achievements.GetRecentlyRewarded()).c_str());
    return true;
}

