#include "GameClient/Manager/CParty.h"

CParty& CParty::GetInstance()
{
    static CParty party;
    return party;
}

bool CParty::IsPartyMember(uint32_t objectId, uint32_t excluded) const
{
    return objectId != excluded && m_members.count(objectId) != 0;
}

void CParty::SetMembers(const std::set<uint32_t>& members)
{
    m_members = members;
    m_memberCount = members.size();
}
