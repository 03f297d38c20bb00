/*
 * Logs the force's ids and member count, then walks the member list and logs each member with the
 * number of its buffs. An empty list leaves just the first line.
 */
#include "GameClient/Console/ForceStateAction.h"

#include <vector>

#include "GameClient/Manager/CForceMgr.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

bool ForceStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CForceMgr& force = CForceMgr::GetInstance();
    log.ShowLog(0, "ForceState>> force(%u) master(%u) members(%d)", force.GetForceID(), force.GetMasterID(),
                static_cast<int32_t>(force.GetMemberCount()));
    std::vector<const ForceMember*> members;
    force.GetMemberList(members);
    for (const ForceMember* member : members)
    {
        // The vector is made anew for each member, so a count cannot include the buffs fetched for
        // the member before.
        std::vector<const ForceMemberBuff*> buffs;
        force.GetMemberBuffs(member->charId, buffs);
        log.ShowLog(0, "ForceState>> member(%u) name(%s) location(%d) present(%d) state(%d/%d) buffs(%d)",
                    member->charId, OS::Utf16ToUtf8(member->name).c_str(), member->locationState, member->presence,
                    member->stateValue, member->maxStateValue, static_cast<int32_t>(buffs.size()));
    }
    return true;
}

