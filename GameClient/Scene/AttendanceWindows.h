#pragma once
// The attendance manager's windows: the in-game panel, the attendance dialog and the quick menu, each found anew
// on every call.
#include "GameClient/Manager/IAttendanceView.h"

class AttendanceWindows final : public IAttendanceView
{
public:
    static AttendanceWindows& GetInstance();

    bool HasPanel() const override;
    void OpenDialog() override;
    void SetQuickMenuCount(int32_t count) override;
    void RefreshPlayTimeClock() override;
};
