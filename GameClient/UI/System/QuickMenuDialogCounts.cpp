// The counts on eight buttons of the quick menu: the news waiting behind each. Most are set by those who know
// them; the achievement and soul-metry counts the bar reads itself, every frame, and draws only when they change.
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"

void QuickMenuDialog_cl::SetNotifyCount(int32_t dialogType, int32_t count)
{
    const size_t entry = NoticeEntryOf(dialogType);
    if (entry >= m_noticeCounts.size()) return;
    m_noticeCounts[entry] = count;
    DrawNotifyCount(dialogType, count);
}

void QuickMenuDialog_cl::AddNotifyCount(int32_t dialogType)
{
    const size_t entry = NoticeEntryOf(dialogType);
    if (entry >= m_noticeCounts.size()) return;
    ++m_noticeCounts[entry];
    DrawNotifyCount(dialogType, m_noticeCounts[entry]);
}

void QuickMenuDialog_cl::DrawNotifyCount(int32_t dialogType, int32_t count) const
{
    InvokeRoot("SetQuickMenuCount", VScaleformValueArg{VScaleformValue(dialogType), VScaleformValue(count)});
}

// The mail and attendance counts stay across a reload of the movie; the rest start again from 0.
void QuickMenuDialog_cl::ResetCounts(bool everyCount)
{
    for (size_t entry = 0; entry < m_noticeCounts.size(); ++entry)
    {
        const int32_t type = kNoticeDialogTypes[entry];
        if (everyCount || (type != kMailDialogType && type != kAttendanceDialogType)) m_noticeCounts[entry] = 0;
    }
}

void QuickMenuDialog_cl::PollNotifyCounts()
{
    const int32_t achievements = AchievementProgressManager::GetInstance().SumCategoryCounts() +
                                 CSharePointManager::GetInstance().GetPendingRewards();
    if (achievements != GetNoticeCount(kAchievementDialogType)) SetNotifyCount(kAchievementDialogType, achievements);
    const int32_t soulMetry = CSoulMetryMgr::GetInstance().CountReadyToComplete();
    if (soulMetry != GetNoticeCount(kSoulMetryDialogType)) SetNotifyCount(kSoulMetryDialogType, soulMetry);
}
