#pragma once
// The item-name index behind name completion.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CItemNameAutoCompleteManager
{
public:
    virtual ~CItemNameAutoCompleteManager() = default;

    static CItemNameAutoCompleteManager& GetInstance();

    void Build();
    void Release();
};
