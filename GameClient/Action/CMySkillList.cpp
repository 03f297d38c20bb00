#include "GameClient/Action/CMySkillList.h"

CMySkillList& CMySkillList::GetInstance()
{
    static CMySkillList instance;
    return instance;
}

void CMySkillList::InitSkillTree(int32_t)
{
}

void CMySkillList::Release()
{
}
