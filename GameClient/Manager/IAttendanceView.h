#pragma once
// What the attendance manager asks of the layers above it, handed in by start-up: the in-game panel, the
// attendance dialog (in-game dialog 59) and the quick menu's count for it. Each call does nothing while its
// window is absent.
#include <cstdint>

class IAttendanceView
{
public:
    virtual ~IAttendanceView() = default;

    virtual bool HasPanel() const = 0;
    // Opens the attendance dialog unless it is open already.
    virtual void OpenDialog() = 0;
    virtual void SetQuickMenuCount(int32_t count) = 0;
    // While the attendance dialog is open: its clock of the running play-time step is drawn again.
    virtual void RefreshPlayTimeClock() = 0;
};
