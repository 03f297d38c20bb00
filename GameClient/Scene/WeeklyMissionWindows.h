#pragma once
// What the weekly missions use of the program: the server clock, the play scene, the maze kind of the world
// resource handler, the weekly mission dialog and the minimap, each found anew on every call.
#include "GameClient/Manager/IWeeklyMissionView.h"

class WeeklyMissionWindows final : public IWeeklyMissionView
{
public:
    static WeeklyMissionWindows& GetInstance();

    bool IsServerTimeKnown() const override;
    int64_t GetServerTime() const override;
    bool IsPlaySceneReady() const override;
    bool HasInGamePanel() const override;
    int32_t GetMazeKind() const override;
    bool HasDialog() const override;
    bool IsDialogShown() const override;
    void ToggleDialog() override;
    void ResetDialogLists() override;
    void SetGroupHeader(int32_t groupId, int32_t dayCount, int32_t openDays, int32_t weekRewardState,
                        int64_t endTime) override;
    void SetMissionList(int32_t index, const tb_Week_Day& day) override;
    void SetDayProgress(int32_t position, int32_t percentage) override;
    void SetDayMark(int32_t position, bool claimable) override;
    void SetMissionRewarded(int32_t missionId) override;
    void SetWeekRewardState(int32_t state) override;
    bool HasMiniMap() const override;
    void SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId, const std::u16string& groupName) override;
    void SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible) override;
    void SetWeeklyMissionAlarmText(int32_t groupId, const std::u16string& text) override;
    void SetWeeklyMissionAlarmBtnText(int32_t groupId, const std::u16string& text) override;
    void SetWeeklyMissionAlarmCount(int32_t groupId, int32_t count) override;
};
