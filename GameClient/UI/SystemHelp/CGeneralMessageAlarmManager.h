#pragma once
// General message alarms and their queue.
// Start-up and shutdown already call it; its features grow with their subsystem. What is kept yet is the queue
// of text alarms waiting to be shown.
#include <cstdint>
#include <string>
#include <vector>

class CGeneralMessageAlarmManager
{
public:
    struct QueuedAlarm
    {
        int32_t type = 0;
        std::u16string text;
    };

    virtual ~CGeneralMessageAlarmManager() = default;

    static CGeneralMessageAlarmManager& GetInstance();

    void Reset();
    void Release();
    // Queues an alarm of a tb_MessageNotifyer type carrying the text; nothing for an empty text or a type
    // without a row. False when nothing was queued.
    bool AddTextAlarm(int32_t type, const std::u16string& text);
    const std::vector<QueuedAlarm>& GetQueue() const { return m_queue; }

private:
    std::vector<QueuedAlarm> m_queue;
};
