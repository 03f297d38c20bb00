#pragma once
// The brooches of the player's items and their set bonuses.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CMyBroachManager
{
public:
    virtual ~CMyBroachManager() = default;

    static CMyBroachManager& GetInstance();

    void ClearAll();
    void Release();
};
