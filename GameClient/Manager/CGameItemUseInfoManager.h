#pragma once
// Item-use limits and their reset times.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CGameItemUseInfoManager
{
public:
    virtual ~CGameItemUseInfoManager() = default;

    static CGameItemUseInfoManager& GetInstance();

    void Clear();
};
