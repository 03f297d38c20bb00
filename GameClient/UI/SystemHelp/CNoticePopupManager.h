#pragma once
// Notice pop-ups shown at entry.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CNoticePopupManager
{
public:
    virtual ~CNoticePopupManager() = default;

    static CNoticePopupManager& GetInstance();

    void Init();
    void Release();
};
