#include "GameClient/Action/CMySkillList.h"

#include <algorithm>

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

bool CMySkillList::CompactSkillSlot(int32_t slot)
{
    if (slot < 0 || slot >= kSkillSlotCount)
        return false;
    std::array<int32_t, 4>& entries = m_pendingSlots[slot].entries;
    std::stable_partition(entries.begin(), entries.end(), [](int32_t entry) { return entry > 0; });
    return true;
}
