#include "GameClient/Manager/CLeagueManager.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/TableView.h"

void CLeagueManager::Reset()
{
    ResetLeagueInfo();
}

void CLeagueManager::Release()
{
    ClearMembers();
}

void CLeagueManager::SetMyLeagueInfo(const STLeagueInfo* info)
{
    if (!info) return;
    m_myLeague = *info;
    m_myLeague.amount = m_myLeague.ShownAmount();
    m_inLeague = true;
    if (m_services.setInventorySlotCount)
        m_services.setInventorySlotCount(FindInventorySlotCount(m_myLeague.Level()));
}

void CLeagueManager::ResetLeagueInfo()
{
    m_inLeague = false;
    m_myLeague = STLeagueInfo{};
    ClearMembers();
}

void CLeagueManager::SetMembers(const STLeagueMemberInfo* member)
{
    if (member) m_members[member->charId] = *member;
}

const STLeagueMemberInfo* CLeagueManager::FindMember(uint32_t charId) const
{
    const auto found = m_members.find(charId);
    return found == m_members.end() ? nullptr : &found->second;
}

// The member entry keeps the online mark in its first byte after the 64-bit values, the world in the 16-bit
// value and the channel in the byte that follows it.
void CLeagueManager::SetMemberLocation(uint32_t charId, uint16_t worldId, uint8_t channel)
{
    const auto member = m_members.find(charId);
    if (member == m_members.end()) return;
    member->second.value5 = 1;
    member->second.value6 = static_cast<int16_t>(worldId);
    member->second.value7 = channel;
}

bool CLeagueManager::IsLeagueMaster(uint32_t charId) const
{
    return m_inLeague && static_cast<uint32_t>(m_myLeague.masterId) == charId;
}

bool CLeagueManager::HasAuthority(uint32_t charId, uint32_t rights) const
{
    if (!m_inLeague) return false;
    if (IsLeagueMaster(charId)) return true;
    const STLeagueMemberInfo* member = FindMember(charId);
    return member && GradeHasRight(member->Grade(), rights);
}

bool CLeagueManager::GradeHasRight(int32_t grade, uint32_t rights) const
{
    if (!m_inLeague || grade < 0 || grade >= kGradeCount) return false;
    return (m_myLeague.GradeRights(static_cast<size_t>(grade)) & rights) != 0;
}

int32_t CLeagueManager::FindGlobalEntryValue(int32_t level)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (static_cast<int32_t>(row.level) == level) return static_cast<int32_t>(row.maxMembers);
    }
    return 0;
}

int32_t CLeagueManager::FindInventorySlotCount(int32_t level)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    for (const tb_League_Info& row : tables->GetTable<tb_League_Info>())
    {
        if (static_cast<int32_t>(row.level) == level) return static_cast<int32_t>(row.inventorySlotCount);
    }
    return 0;
}

int32_t CLeagueManager::GetLeagueSkillValue(int32_t slot) const
{
    const auto found = m_skillValues.find(slot);
    return found == m_skillValues.end() ? 0 : found->second;
}
