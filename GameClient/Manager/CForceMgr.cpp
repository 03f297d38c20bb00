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
    m_memberBuffs.clear();
}

void CForceMgr::SetForce(uint32_t forceId, const std::set<uint32_t>& members)
{
    m_forceId = forceId;
    m_members = members;
    std::erase_if(m_memberBuffs, [&](const auto& entry) { return members.count(entry.first) == 0; });
}

void CForceMgr::AddBuff(uint32_t objectId, uint16_t buffId, float remaining, int32_t stackCount)
{
    if (!FindMember(objectId)) return;
    m_memberBuffs[objectId][buffId] = MemberBuff{remaining, stackCount};
}

const CForceMgr::MemberBuff* CForceMgr::FindMemberBuff(uint32_t objectId, uint16_t buffId) const
{
    const auto member = m_memberBuffs.find(objectId);
    if (member == m_memberBuffs.end()) return nullptr;
    const auto buff = member->second.find(buffId);
    return buff == member->second.end() ? nullptr : &buff->second;
}
