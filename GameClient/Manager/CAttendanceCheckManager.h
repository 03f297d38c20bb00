#pragma once
// Attendance days and the play-time reward step.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CAttendanceCheckManager
{
public:
    virtual ~CAttendanceCheckManager() = default;

    static CAttendanceCheckManager& GetInstance();

    void Clear();
    void Update();
};
