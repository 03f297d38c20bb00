/*
 * Keeps the list of party entries and answers who belongs to the party, who leads it and whether
 * inviting is open. Entries live in one vector in joining order, and a parallel map holds a buff
 * list for each member id, so code that adds or erases an entry has to treat both. Changes to the
 * list are made first, and the party frame and name plates are redrawn from it afterwards. Player
 * entries and supporter entries share the vector and are told apart by their entry kind.
 */
#include "GameClient/Manager/CParty.h"

#include <algorithm>

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/OS/TextConvert.h"

namespace
{

// A member's name: at most 40 characters and the terminator.
constexpr size_t kMemberNameCapacity = 41;

// The world resource handler's zone kind of a maze.
constexpr int32_t kPartyMazeZone = 1;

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
        // Offline members and those on district maps are passed over. The bound also means a
        // non-negative id that gets past here fits the 16-bit table key below.
        if (!member.login || member.mapId >= kFirstDistrictMapId) continue;
        const tb_Maze_Info* maze = tables->GetMazeInfo(static_cast<uint16_t>(member.mapId));
        // A member in a maze of another kind does not end the search; a later member can still
        // supply the result.
        if (maze && IsFollowableMazeKind(maze->kind)) return maze;
    }
    return nullptr;
}

bool CParty::IsPartyInviteBlocked() const
{
    // Inside a maze only the world manager's maze state opens the party to new members (in mazes of kinds 5 and
    // 11); that state is still to come, so every maze stays closed.
    if (WorldResourceHandler::GetInstance().m_zoneKind == kPartyMazeZone) return true;
    return IsParty() && GetPartyMemberMazeInfo() != nullptr;
}

bool CParty::CanInviteToParty(uint32_t characterId) const
{
    return IsPartyLeader() == 1 && IsPartyMember(characterId) == 0 && !IsPartyInviteBlocked();
}

void CParty::AddMember(const SPartyInfo& member)
{
    for (SPartyInfo& listed : m_members)
    {
        if (listed.memberId != member.memberId) continue;
        // Overwriting in place keeps the member's position in the joining order. The buff list is
        // not touched here; callers create it.
        listed = member;
        return;
    }
    m_members.push_back(member);
}

void CParty::DeletePartyUser(uint32_t memberId)
{
    // The own id is tested before the list is searched, because AddPartyUser does not list the
    // local player and a search would find nothing to remove.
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
        // The buff list goes with its entry; UpdatePartyMemberBuff accepts buffs for any id that
        // still has one.
        m_buffLists.erase(memberId);
    }
    RefreshPartyUI();
    // Runs after the erase, so the plate is rebuilt against a list that no longer holds the
    // member.
    RefreshNamePlate(memberId);
}

void CParty::RefreshNamePlate(uint32_t memberId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(memberId) : nullptr;
    if (!player) return;
    player->UpdateNameTag();
    // In a fight arena only party members show their names overhead, so joining or leaving changes it.
    player->RefreshHeadUpNameVisibility();
}

std::u16string CParty::GetPartyMemberName(uint32_t memberId) const
{
    if (LocalPlayerView::Exists() && memberId == LocalPlayerView::ObjectId())
    {
        // The cut is made after the conversion, so the limit counts 40 UTF-16 units and not UTF-8
        // bytes.
        return OS::Utf8ToUtf16(LocalPlayerView::Name()).substr(0, kMemberNameCapacity - 1);
    }
    const SPartyInfo* member = FindPartyMember(memberId);
    return member ? member->name : std::u16string();
}

int32_t CParty::IsPartyLeader() const
{
    // Without a local player LocalPlayerId also returns kNoLeader, so the first test stops "no
    // leader" and "no player" from matching each other.
    return m_leaderId != kNoLeader && m_leaderId == LocalPlayerId() ? 1 : 0;
}

int32_t CParty::IsPartyMember(uint32_t memberId, uint32_t excluded) const
{
    // An explicit exclusion replaces the default one. With local player 5, IsPartyMember(5) is 0
    // whatever the list holds, while IsPartyMember(5, 7) looks 5 up in the list.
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
    const CHelperDatacontroller::FriendHelper* record =
        CHelperDatacontroller::GetInstance().FindSummonedHelper(monster.GetID());
    // A monster without a summoned helper record is ignored. One already listed keeps its present
    // entry, unlike AddMember, which would replace it.
    if (!record || FindPartyMember(monster.GetID())) return;
    SPartyInfo helper;
    helper.entry = SPartyInfo::kHelperEntry;
    helper.memberId = monster.GetID();
    // The kind byte of its tb_Helper row.
    if (const tb_Helper* row = GameTableManager::GetInstance()->GetHelper(record->helperId)) helper.classId = row->kind;
    helper.name = OS::Utf8ToUtf16(monster.GetName()).substr(0, kMemberNameCapacity - 1);
    helper.level = monster.GetLevel();
    // The supporter takes the local player's last reported map. Its location word is not filled
    // in, which StatusOf allows for by settling supporters before it compares locations.
    helper.mapId = m_ownMapId;
    helper.channel = CPacketParser::GetInstance().GetSocket().GetChannel();
    // For supporters and players alike, this field carries the maximum hit points.
    helper.word = static_cast<uint32_t>(monster.GetMaxHP());
    helper.hp = monster.Stats().GetHPValue();
    helper.login = true;
    m_members.push_back(helper);
    m_buffLists.try_emplace(helper.memberId);
}

void CParty::RemovePartyHelper(uint32_t monsterId)
{
    // Both the kind and the id must match, so a player entry that happens to have this id is left
    // in the list.
    const auto helper = std::find_if(m_members.begin(), m_members.end(), [monsterId](const SPartyInfo& member)
                                     { return member.entry == SPartyInfo::kHelperEntry && member.memberId == monsterId; });
    if (helper != m_members.end())
    {
        m_members.erase(helper);
        m_buffLists.erase(monsterId);
    }
    RefreshPartyUI();
}
