#pragma once
// Dialog type 86 of the in-game panel (movie "weeklymission"). The window itself grows with its feature; the panel creates it and gives it its movie.
// The weekly mission manager fills it: the group's header, a day's missions, each day's progress and mark.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STWeeklyMissionEntry;

class WeeklyMissionDialog_cl : public UIObjectOf<WeeklyMissionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WeeklyMissionDialog_cl";
    static constexpr int32_t kDialogType = 86;
    static constexpr DialogSlot kSlot{{u"weeklymission"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    void ResetLists() const { InvokeRoot("ResetLists"); }
    // The end time shows as the hours and minutes of its day ("%02d:%02d").
    void SetGroupHeader(int32_t groupId, int32_t dayCount, int32_t openDays, int32_t weekRewardState,
                        int64_t endTime) const;
    void SetMissionList(const std::vector<STWeeklyMissionEntry>& missions, int32_t index) const;
    void SetDayProgress(int32_t position, int32_t percentage) const;
    void SetDayMark(int32_t position, bool claimable) const;
    void SetMissionRewarded(int32_t missionId) const;
    void SetWeekRewardState(int32_t state) const;
};
