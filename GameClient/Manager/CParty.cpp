#include "GameClient/Manager/CParty.h"

#include <algorithm>

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/LocalPlayerView.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"

namespace
{

// Map ids from here on are districts, below it mazes.
constexpr int32_t kFirstDistrictMapId = 30000;

// The maze kinds a member can be followed into.
bool IsFollowableMazeKind(uint8_t kind)
{
    return kind == 0 || kind == 2 || kind == 8 || kind == 9;
}

// The local player's id, or kNoLeader without one.
uint32_t LocalPlayerId()
{
    return LocalPlayerView::Exists() ? LocalPlayerView::ObjectId() : CParty::kNoLeader;
}
} // namespace

const SPartyInfo* CParty::GetMember(size_t index) const
{
    return index < m_members.size() ? &m_members[index] : nullptr;
}

const SPartyInfo* CParty::FindPartyMember(uint32_t memberId) const
{
    const auto it = std::find_if(m_members.begin(), m_members.end(),
                                 [memberId](const SPartyInfo& member) { return member.memberId == memberId; });
    return it != m_members.end() ? &*it : nullptr;
}

const tb_Maze_Info* CParty::GetPartyMemberMazeInfo() const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return nullptr;
    for (const SPartyInfo& member : m_members)
    {
        if (!member.login || member.mapId >= kFirstDistrictMapId) continue;
        const tb_Maze_Info* maze = tables->GetMazeInfo(static_cast<uint16_t>(member.mapId));
        if (maze && IsFollowableMazeKind(maze->kind)) return maze;
    }
    return nullptr;
}

void CParty::AddMember(const SPartyInfo& member)
{
    for (SPartyInfo& listed : m_members)
    {
        if (listed.memberId != member.memberId) continue;
        listed = member;
        return;
    }
    m_members.push_back(member);
}

void CParty::DeletePartyUser(uint32_t memberId)
{
    if (memberId == LocalPlayerId())
    {
        DeleteParty();
        return;
    }
    const auto listed = std::find_if(m_members.begin(), m_members.end(),
                                     [memberId](const SPartyInfo& member) { return member.memberId == memberId; });
    if (listed != m_members.end())
    {
        m_members.erase(listed);
        m_buffLists.erase(memberId);
    }
    RefreshPartyUI();
    RefreshNamePlate(memberId);
}

void CParty::RefreshNamePlate(uint32_t memberId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (CPlayer* player = objects ? objects->GetPlayer(memberId) : nullptr) player->UpdateNameTag();
}

std::u16string CParty::GetPartyMemberName(uint32_t memberId) const
{
    const SPartyInfo* member = FindPartyMember(memberId);
    return member ? member->name : std::u16string();
}

int32_t CParty::IsPartyLeader() const
{
    return m_leaderId != kNoLeader && m_leaderId == LocalPlayerId() ? 1 : 0;
}

int32_t CParty::IsPartyMember(uint32_t memberId, uint32_t excluded) const
{
    const uint32_t skip = excluded == kNoLeader ? LocalPlayerId() : excluded;
    return memberId != skip && FindPartyMember(memberId) ? 1 : 0;
}

bool CParty::HasOtherMessageMember() const
{
    const uint32_t self = LocalPlayerId();
    return std::any_of(m_members.begin(), m_members.end(),
                       [self](const SPartyInfo& member)
                       { return member.memberId != self && member.entry == SPartyInfo::kMessageEntry; });
}

bool CParty::IsPartyOrForceMember(uint32_t objectId)
{
    return GetInstance().IsPartyMember(objectId) != 0 || CForceMgr::GetInstance().FindMember(objectId);
}

void CParty::AddHelperMember(const CMonster& monster)
{
    if (FindPartyMember(monster.GetID())) return;
    SPartyInfo helper;
    helper.entry = SPartyInfo::kHelperEntry;
    helper.memberId = monster.GetID();
    m_members.push_back(helper);
    m_buffLists.try_emplace(helper.memberId);
}
