#include "GameClient/Manager/CParty.h"

#include "GameClient/GameObject/CMonster.h"

#include <algorithm>

CParty& CParty::GetInstance()
{
    static CParty party;
    return party;
}

bool CParty::IsPartyMember(uint32_t objectId, uint32_t exclude) const
{
    if (objectId == exclude) return false;
    return std::any_of(m_members.begin(), m_members.end(), [&](const Member& m) { return m.objectId == objectId; });
}

void CParty::AddMember(uint32_t objectId)
{
    if (!IsPartyMember(objectId, 0xFFFFFFFFu)) m_members.push_back({kMemberKindPlayer, objectId});
}

void CParty::AddHelperMember(const CMonster& monster)
{
    if (!IsPartyMember(monster.GetID(), 0xFFFFFFFFu)) m_members.push_back({kMemberKindHelper, monster.GetID()});
}
