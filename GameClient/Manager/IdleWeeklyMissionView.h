#pragma once
// The weekly missions' view that shows nothing and knows no server time: the manager's own until start-up hands in
// the program's windows and clock, and the base of a view that shows only some of them.
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/IWeeklyMissionView.h"

class IdleWeeklyMissionView : public IWeeklyMissionView
{
public:
    bool IsServerTimeKnown() const override { return false; }
    int64_t GetServerTime() const override { return 0; }
    bool IsPlaySceneReady() const override { return false; }
    bool HasInGamePanel() const override { return false; }
    int32_t GetMazeKind() const override { return CWeeklyMissionManager::kOutsideMazes; }
    bool HasDialog() const override { return false; }
    bool IsDialogShown() const override { return false; }
    void ToggleDialog() override {}
    void ResetDialogLists() override {}
    void SetGroupHeader(int32_t, int32_t, int32_t, int32_t, int64_t) override {}
    void SetMissionList(int32_t, const tb_Week_Day&) override {}
    void SetDayProgress(int32_t, int32_t) override {}
    void SetDayMark(int32_t, bool) override {}
    void SetMissionRewarded(int32_t) override {}
    void SetWeekRewardState(int32_t) override {}
    bool HasMiniMap() const override { return false; }
    void SetVisibleWeeklyMissionAlarm(bool, int32_t, const std::u16string&) override {}
    void SetVisibleWeeklyMissionAlarmText(int32_t, bool) override {}
    void SetWeeklyMissionAlarmText(int32_t, const std::u16string&) override {}
    void SetWeeklyMissionAlarmBtnText(int32_t, const std::u16string&) override {}
    void SetWeeklyMissionAlarmCount(int32_t, int32_t) override {}
};
