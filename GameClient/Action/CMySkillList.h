#pragma once
// The local player's skills: the skill tree, slots and cool-downs.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class CMySkillList
{
public:
    virtual ~CMySkillList() = default;

    static CMySkillList& GetInstance();

    void InitSkillTree(int32_t characterClass);
    void Release();
};
