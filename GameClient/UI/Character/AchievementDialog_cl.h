#pragma once
// Dialog type 38 of the in-game panel (movie "gameProgressWindow"): the game progress window. Page 0 lists the
// achievements of the seven categories from the achievement manager's state, with the tab bar's counts, gauges,
// emblems and new marks, and claims a finished achievement's reward; page 1 is the share-point page, which the
// share-point manager fills (a row per district and, under it, a row per maze), with its reward pop-up. The
// window also announces completed achievements one by one on the in-game panel, open or not.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/UIRuntime/VScaleformValue.h"

struct tb_Achievement;

class AchievementDialog_cl : public UIObjectOf<AchievementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AchievementDialog_cl";
    static constexpr int32_t kDialogType = 38;
    static constexpr DialogSlot kSlot{{u"gameProgressWindow"},
                                      {"AchievementList", "ShareList"},
                                      DialogSlot::kDialogModalFlags,
                                      DialogSlot::kWithContainer};
    // The movie hands over its root clip and the list clips of its two pages.
    static constexpr const char* kRootClip = "AchievementDialog";
    static constexpr const char* kLoadCallback = "onLoadGameprogressWindow";
    static constexpr const char* kAchievementListClip = "AchievementList";
    static constexpr const char* kShareListClip = "ShareList";
    static const MovieCallbackRows<AchievementDialog_cl> kCallbacks;

    static constexpr int32_t kAchievementTab = 0;
    static constexpr int32_t kShareTab = 1;
    static constexpr float kAlarmInterval = 3.0f;
    // Runtime flags of this dialog beside the base's.
    static constexpr uint32_t kRuntimeSetUp = 0x02;
    static constexpr uint32_t kRuntimeRewardItemHovered = 0x08;
    // The list entries' button index: a reward to claim, in progress, claimed.
    static constexpr int32_t kButtonClaimable = 0;
    static constexpr int32_t kButtonInProgress = 1;
    static constexpr int32_t kButtonRewarded = 2;

    // A district's row: its season and name, its progress towards the goal and its button state (0 a reward
    // to claim, 1 nothing yet, 2 taken); the progress text is the progress as the page writes it.
    struct ShareMainEntry
    {
        int32_t sharePointId = 0;
        std::u16string season;
        std::u16string name;
        float progress = 0.0f;
        int32_t buttonState = 0;
        std::u16string progressText;
    };
    // A maze's row: the position of its district's row, its step (from 1) of the step count and the percentage
    // inside the step.
    struct ShareSubEntry
    {
        int32_t sharePointId = 0;
        int32_t districtIndex = 0;
        std::u16string name;
        std::u16string secondText;
        int32_t step = 0;
        float percent = 0.0f;
        int32_t buttonState = 0;
        int32_t stepCount = 0;
        std::u16string percentText;
    };

    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    void ClearAll() override;
    bool OnEnterEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // The tab bar.
    void UpdateTabButton() const;
    void UpdateCategoryCounts() const;
    void UpdateTabMarks(bool selectDefault) const;
    void UpdateCategoryProgress() const;

    // The achievement list: the whole list drawn anew, or the manager's changes since it last looked applied.
    void SetAchievementEntry(int32_t category, int32_t achievementId, int32_t group, int32_t button, int32_t progress,
                             int32_t goal, bool notify) const;
    void AddOpenGroup(int32_t category, int32_t group) const;
    void AddRewardedGroup(int32_t category, int32_t group) const;
    void RefreshAchievementList(bool selectDefault);
    void ApplyAchievementChanges(bool selectDefault);
    void ClearAchievementList() const;
    // What the manager sets while the window is closed.
    void SetFullRefreshPending() { m_fullRefreshPending = true; }
    void SetChangesPending() { m_changesPending = true; }
    void SetAlarmRunning() { m_alarmRunning = true; }
    bool IsFullRefreshPending() const { return m_fullRefreshPending; }
    bool IsChangesPending() const { return m_changesPending; }
    bool IsAlarmRunning() const { return m_alarmRunning; }
    int32_t GetCurrentTab() const { return m_currentTab; }

    // The share-point page, filled by the share-point manager.
    void ClearShareList() const;
    void AddShareMainEntry(const ShareMainEntry& entry) const;
    void AddShareSubEntry(const ShareSubEntry& entry) const;
    void UpdateShareLists() const;
    void ChangeShareMainEntry(const ShareMainEntry& entry) const;
    void ChangeShareSubEntry(const ShareSubEntry& entry) const;
    // The five step rewards of a share entry in the root clip's pop-up.
    void ShowShareRewardPopup(uint16_t sharePointId) const;

    // The progress percentage of an entry: 100 for an entry without progress (-1), 0 without progress or goal.
    static float ProgressPercent(int32_t progress, int32_t goal);
    // The item a reward names: kind 2 names a tb_Quest_Reward row, whose item of the local player's class (1 to
    // 6) it is. Without that row or class the reward id itself when `keepWithoutRow`, else 0.
    static uint32_t ResolveRewardItem(uint8_t kind, uint32_t rewardId, bool keepWithoutRow);

private:
    // Movie callbacks.
    void OnChangeTab(const VOnExternalInterfaceCall& call);
    void OnOverAchievementListSlot(const VOnExternalInterfaceCall& call);
    void OnOutAchievementListSlot(const VOnExternalInterfaceCall& call);
    void OnClickAchievementListBtn(const VOnExternalInterfaceCall& call);
    void OnClickShareDistrict(const VOnExternalInterfaceCall& call);
    void OnClickShareMaze(const VOnExternalInterfaceCall& call);
    void OnShareRewardClick(const VOnExternalInterfaceCall& call);
    void OnOverRewardItem(const VOnExternalInterfaceCall& call);
    void OnOutRewardItem(const VOnExternalInterfaceCall& call);

    void SetUpWindow();
    void SetCaptions() const;
    void BindLists();
    void RunCompletionAlarm(float timeDelta);
    void ClaimShareReward(int32_t kind, const VOnExternalInterfaceCall& call) const;
    void ApplyChangedRecords() const;
    VScaleformValue BuildAchievementEntry(const tb_Achievement& row, int32_t category, int32_t group, int32_t button,
                                          int32_t progress, int32_t goal) const;
    void AppendMainEntry(int32_t category, uint16_t headerTextId) const;

    int32_t m_currentTab = kAchievementTab;
    bool m_changesPending = false;
    bool m_alarmRunning = false;
    bool m_alarmShown = false;
    float m_alarmInterval = kAlarmInterval;
    float m_alarmTimer = 0.0f;
    bool m_fullRefreshPending = false;
    VScaleformValue m_achievementSubList;
    VScaleformValue m_achievementMainList;
    VScaleformValue m_shareSubList;
    VScaleformValue m_shareMainList;
};
