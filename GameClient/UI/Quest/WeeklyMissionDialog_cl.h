#pragma once
// Dialog type 86 of the in-game panel (movie "weeklymission", whose clip registers as "WeeklyMissionThis" through
// "onLoadWeeklyMission"): one week group of missions with its title, banner and period, up to seven day tabs with
// their new marks and progress, the missions of the day shown with their rewards, and the week reward. The weekly
// mission manager owns the groups and pushes every redraw; the dialog keeps only the day it shows (whose id goes
// into a mission reward request), the group (whose id goes into the week reward request) and the chosen tab.
#include <cstdint>
#include <string>

#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class WeeklyMissionDialog_cl : public UIObjectOf<WeeklyMissionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    // Reached through its panel slot only: it answers the dialog base's class name.
    static constexpr const char* kClassName = "QuillmarshDialogBase_cl";
    static constexpr const char* kRootClip = "WeeklyMissionThis";
    static constexpr const char* kLoadCallback = "onLoadWeeklyMission";
    static constexpr int32_t kDialogType = 86;
    static constexpr DialogSlot kSlot{{u"weeklymission"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static const MovieCallbackRows<WeeklyMissionDialog_cl> kCallbacks;
    static constexpr int32_t kContentIndex = 8;
    static constexpr int32_t kDayTabs = 7;
    static constexpr int32_t kNoTab = 0;
    static constexpr int32_t kPlaySceneOpenedFlag = 2;

    // Opening marks the play scene's pop-up step 2.
    void Open(VTypedObject* arg) override;
    void Close() override;
    // The manager opens and redraws the dialog once its movie has loaded, keeping the group it shows.
    void ProcessToggleReservation() override;
    // Escape closes the dialog only when it opened by itself.
    bool OnEscapeEvent() override;
    void SetEnableContents(int32_t index, bool enable) override;
    // The root clip has arrived: the dialog takes the panel and its tooltip and shows the title.
    void OnValueRegistered(const char* name) override;

    // ---- what the manager draws ----
    void SetClearList() const;
    void SetWeekInfo(int32_t groupId, int32_t visibleTabs, int32_t enabledTabs, int32_t rewardState, int64_t endTime);
    void SetMissionList(int32_t tab, const tb_Week_Day& day);
    void CheckProgress(int32_t tab, int32_t percent) const;
    void SetVisibleNewMark(int32_t tab, bool shown) const;
    void SetCompleteMission(int32_t missionId) const;
    void SetRewardState(int32_t state) const;
    // The group's texts with the period text, and its banner.
    void SetTitle(const std::u16string& period) const;
    // UI text 41322 with the end time's local year, month, day and "%02d:%02d" (hours and minutes -1 when the
    // time cannot be converted).
    static std::u16string PeriodText(int64_t endTime);

    const tb_Week_Day& GetShownDay() const { return m_shownDay; }
    int32_t GetWeekGroupId() const { return m_weekGroupId; }
    int32_t GetSelectedTab() const { return m_selectedTab; }

private:
    void OnChangeWeeklyMissionTab(const VOnExternalInterfaceCall& call);
    void OnOverMissionItem(const VOnExternalInterfaceCall& call);
    void OnOutItem(const VOnExternalInterfaceCall& call);
    void OnClickMissionReward(const VOnExternalInterfaceCall& call);
    void OnClickWeeklyMissionReward(const VOnExternalInterfaceCall& call);
    void OnOverWeeklyMissionRewardItem(const VOnExternalInterfaceCall& call);
    bool IsDragging() const;

    tb_Week_Day m_shownDay;
    int32_t m_selectedTab = kNoTab;
    int32_t m_weekGroupId = 0;
};
