#pragma once
// The options the server switches on and off.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CServerOptionManager
{
public:
    virtual ~CServerOptionManager() = default;

    static CServerOptionManager& GetInstance();

    void Init();
    void Release();
    uint8_t GetServerOption(int32_t optionId) const;
};
