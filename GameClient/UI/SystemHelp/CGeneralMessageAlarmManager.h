#pragma once
// General message alarms and their queue.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CGeneralMessageAlarmManager
{
public:
    virtual ~CGeneralMessageAlarmManager() = default;

    static CGeneralMessageAlarmManager& GetInstance();

    void Reset();
    void Release();
};
