#include "GameClient/Manager/CForceMgr.h"

CForceMgr& CForceMgr::GetInstance()
{
    static CForceMgr instance;
    return instance;
}

void CForceMgr::Clear()
{
    m_forceId = 0;
    m_members.clear();
}

void CForceMgr::SetForce(uint32_t forceId, const std::set<uint32_t>& members)
{
    m_forceId = forceId;
    m_members = members;
}
