#pragma once
// The sockets of the player's items.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CMySocketManager
{
public:
    virtual ~CMySocketManager() = default;

    static CMySocketManager& GetInstance();

    void ClearAll();
    void Release();
};
