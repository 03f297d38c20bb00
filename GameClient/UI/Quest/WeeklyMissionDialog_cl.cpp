#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"

#include <cstdio>

#include "GameClient/Network/Records/FeatureRecords.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr int64_t kWeekEndSecondsPerMinute = 60;
constexpr int64_t kWeekEndMinutesPerHour = 60;
constexpr int64_t kWeekEndHoursPerDay = 24;
} // namespace

void WeeklyMissionDialog_cl::SetGroupHeader(int32_t groupId, int32_t dayCount, int32_t openDays,
                                            int32_t weekRewardState, int64_t endTime) const
{
    const int64_t minutes = endTime / kWeekEndSecondsPerMinute;
    char end[16];
    std::snprintf(end, sizeof(end), "%02d:%02d", static_cast<int>(minutes / kWeekEndMinutesPerHour % kWeekEndHoursPerDay),
                  static_cast<int>(minutes % kWeekEndMinutesPerHour));
    InvokeRoot("SetGroupHeader", VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(dayCount),
                                                    VScaleformValue(openDays), VScaleformValue(weekRewardState),
                                                    VScaleformValue(end)});
}

void WeeklyMissionDialog_cl::SetMissionList(const std::vector<STWeeklyMissionEntry>& missions, int32_t index) const
{
    for (const STWeeklyMissionEntry& mission : missions)
        InvokeRoot("SetMissionList",
                   VScaleformValueArg{VScaleformValue(index), VScaleformValue(mission.missionId),
                                      VScaleformValue(int32_t{mission.value}), VScaleformValue(int32_t{mission.state})});
}

void WeeklyMissionDialog_cl::SetDayProgress(int32_t position, int32_t percentage) const
{
    InvokeRoot("SetDayProgress", VScaleformValueArg{VScaleformValue(position), VScaleformValue(percentage)});
}

void WeeklyMissionDialog_cl::SetDayMark(int32_t position, bool claimable) const
{
    InvokeRoot("SetDayMark", VScaleformValueArg{VScaleformValue(position), VScaleformValue(claimable)});
}

void WeeklyMissionDialog_cl::SetMissionRewarded(int32_t missionId) const
{
    InvokeRoot("SetMissionRewarded", VScaleformValueArg{VScaleformValue(missionId)});
}

void WeeklyMissionDialog_cl::SetWeekRewardState(int32_t state) const
{
    InvokeRoot("SetWeekRewardState", VScaleformValueArg{VScaleformValue(state)});
}
