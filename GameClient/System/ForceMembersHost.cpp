/*
 * Lists the character ids of the force members who are logged in and on the current world's map,
 * followed by the master's id; without a force the list is empty.
 */
#include "GameClient/System/ForceMembersHost.h"

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"

namespace
{
constexpr uint8_t kLoggedIn = 1;
} // namespace

std::vector<uint32_t> ForceMembersHost::GetForceMembersHere() const
{
    const CForceMgr& force = CForceMgr::GetInstance();
    std::vector<uint32_t> ids;
    if (force.GetForceID() == 0) return ids;
    std::vector<const ForceMember*> members;
    force.GetMemberList(members);
    const int32_t world = WorldResourceHandler::GetInstance().m_currentWorldId;
    for (const ForceMember* member : members)
        if (member && member->presence == kLoggedIn && member->mapId == world) ids.push_back(member->charId);
    // The master is added without the presence and world tests.
    ids.push_back(force.GetMasterID());
    return ids;
}
