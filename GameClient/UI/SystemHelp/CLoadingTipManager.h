#pragma once
// Loading-screen tips by place.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CLoadingTipManager
{
public:
    virtual ~CLoadingTipManager() = default;

    static CLoadingTipManager& GetInstance();

    void Build();
    void Release();
};
