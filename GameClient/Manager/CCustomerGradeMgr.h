#pragma once
// NPC credit and customer grades with their shop discounts.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CCustomerGradeMgr
{
public:
    virtual ~CCustomerGradeMgr() = default;

    static CCustomerGradeMgr& GetInstance();

    void Load();
    void Clear();
};
