#include "GameClient/UI/Character/AchievementDialog_cl.h"

#include "GameClient/Manager/AchievementProgressManager.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const char* kShareList = AchievementDialog_cl::kShareListClip;
} // namespace

const MovieCallbackRows<AchievementDialog_cl> AchievementDialog_cl::kCallbacks = {
    MovieCallback<AchievementDialog_cl>::Load("onLoadAchievementList", kAchievementListClip),
    MovieCallback<AchievementDialog_cl>::Load("onLoadShareList", kShareListClip),
};

void AchievementDialog_cl::UpdateTabMarks(int32_t shareRewards) const
{
    constexpr int32_t kAchievementRewards = 0;
    InvokeRoot("SetTabText", VScaleformValueArg{VScaleformValue(kAchievementRewards), VScaleformValue(shareRewards)});
}

void AchievementDialog_cl::ClearShareList()
{
    m_shareMain.clear();
    m_shareSub.clear();
    InvokeMovie(kShareList, "ClearList", VScaleformValueArg{});
}

void AchievementDialog_cl::AddShareMainEntry(ShareMainEntry entry)
{
    m_shareMain.push_back(std::move(entry));
}

void AchievementDialog_cl::AddShareSubEntry(ShareSubEntry entry)
{
    m_shareSub.push_back(std::move(entry));
}

void AchievementDialog_cl::UpdateShareLists() const
{
    InvokeMovie(kShareList, "UpdateMainList", VScaleformValueArg{});
    InvokeMovie(kShareList, "UpdateSubList", VScaleformValueArg{});
}

void AchievementDialog_cl::ChangeShareMainEntry(const ShareMainEntry& entry) const
{
    InvokeMovie(kShareList, "SelectedChangeMainList",
                VScaleformValueArg{VScaleformValue(entry.season), VScaleformValue(entry.name),
                                   VScaleformValue(entry.progress), VScaleformValue(entry.buttonState),
                                   VScaleformValue(entry.sharePointId), VScaleformValue(entry.progressText)});
}

void AchievementDialog_cl::ChangeShareSubEntry(const ShareSubEntry& entry) const
{
    InvokeMovie(kShareList, "SelectedChangeList",
                VScaleformValueArg{VScaleformValue(entry.name), VScaleformValue(entry.secondText),
                                   VScaleformValue(std::min(entry.step, entry.stepCount)),
                                   VScaleformValue(entry.percent), VScaleformValue(entry.percentText),
                                   VScaleformValue(entry.buttonState), VScaleformValue(entry.sharePointId)});
}

void AchievementDialog_cl::RefreshAchievementList(bool)
{
    m_fullRefreshPending = false;
}

// What changed has been shown: the manager starts counting changes again.
void AchievementDialog_cl::ApplyAchievementChanges(bool)
{
    m_changesPending = false;
    m_newCompletion = false;
    AchievementProgressManager::GetInstance().ClearRecentLists();
}

void AchievementDialog_cl::ClearAchievementList() const
{
    InvokeMovie(kAchievementListClip, "ClearList", VScaleformValueArg{});
}
