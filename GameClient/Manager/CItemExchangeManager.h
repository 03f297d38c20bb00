#pragma once
// The player market: searches, interest list, price history and own entries.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CItemExchangeManager
{
public:
    virtual ~CItemExchangeManager() = default;

    static CItemExchangeManager& GetInstance();

    void Clear();
    void Release();
};
