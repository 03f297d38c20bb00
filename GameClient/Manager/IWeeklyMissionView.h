#pragma once
// What the weekly mission manager asks of the layers above it, handed in by start-up: the server clock, the play
// scene and the maze kind of the player's place, the weekly mission dialog (in-game dialog 86) and the minimap's
// weekly-mission alarm. Each window call does nothing while its window is absent.
#include <cstdint>
#include <string>
#include <vector>

struct STWeeklyMissionEntry;
struct tb_Week_Day;

class IWeeklyMissionView
{
public:
    virtual ~IWeeklyMissionView() = default;

    virtual bool IsServerTimeKnown() const = 0;
    virtual int64_t GetServerTime() const = 0;
    // The current scene is the play scene and it reports itself ready.
    virtual bool IsPlaySceneReady() const = 0;
    virtual bool HasInGamePanel() const = 0;
    // The kind byte of the current maze's row; 14 outside mazes.
    virtual int32_t GetMazeKind() const = 0;

    virtual bool HasDialog() const = 0;
    virtual bool IsDialogShown() const = 0;
    virtual void ToggleDialog() = 0;
    virtual void ResetDialogLists() = 0;
    virtual void SetGroupHeader(int32_t groupId, int32_t dayCount, int32_t openDays, int32_t weekRewardState,
                                int64_t endTime) = 0;
    // The missions of the day at that tab; the dialog asks the manager for their progress.
    virtual void SetMissionList(int32_t index, const tb_Week_Day& day) = 0;
    virtual void SetDayProgress(int32_t position, int32_t percentage) = 0;
    virtual void SetDayMark(int32_t position, bool claimable) = 0;
    virtual void SetMissionRewarded(int32_t missionId) = 0;
    virtual void SetWeekRewardState(int32_t state) = 0;

    virtual bool HasMiniMap() const = 0;
    // The minimap's alarm of one week group: each names the group first, so that the movie tells the groups apart.
    virtual void SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId, const std::u16string& groupName) = 0;
    virtual void SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible) = 0;
    virtual void SetWeeklyMissionAlarmText(int32_t groupId, const std::u16string& text) = 0;
    virtual void SetWeeklyMissionAlarmBtnText(int32_t groupId, const std::u16string& text) = 0;
    virtual void SetWeeklyMissionAlarmCount(int32_t groupId, int32_t count) = 0;
};
