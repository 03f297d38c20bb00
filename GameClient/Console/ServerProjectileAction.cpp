/*
 * Looks a session id up in the object manager, first as a projectile and then as a chain, and logs
 * the first match. A session found as neither still gets a line and counts as success; the command
 * fails only when there is no object manager.
 */
#include "GameClient/Console/ServerProjectileAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/GameProjectile.h"

#include <cstdlib>
#include <string>

namespace
{
// Ids are unsigned 32-bit values, so the result is widened to 64 bits: -1 can then mean none
// without matching a real id.
int64_t ServerIdOrNone(uint32_t id)
{
    return id == GameProjectile::kNoTarget ? -1 : static_cast<int64_t>(id);
}

// Targets 5, 9 and 12 give "5,9,12"; a chain without targets gives an empty string.
std::string ChainLinkedIds(const ChainLightning& chain)
{
    std::string ids;
    for (const uint32_t id : chain.GetTargets())
    {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(id);
    }
    return ids;
}
} // namespace

bool ServerProjectileAction::Do(const VArgList& args)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const auto session = static_cast<uint32_t>(std::strtoul(args.GetText(0).c_str(), nullptr, 10));
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    // The cast gives null for an unknown session as well as for an object of another class, and
    // both go on to the chain lookup.
    if (const auto* projectile = dynamic_cast<const GameProjectile*>(objects->GetProjectionTile(session)))
    {
        // The attached id is read only while the projectile is attached; otherwise -1 is logged.
        log.ShowLog(0, "ServerProjectile>> session(%u) projectile(%s) owner(%u) target(%lld) attached(%lld) bone(%s) "
                       "ended(%d)",
                    session, projectile->GetTypeId()->GetClassName(), projectile->GetOwnerID(),
                    static_cast<long long>(ServerIdOrNone(projectile->GetTargetID())),
                    static_cast<long long>(projectile->IsAttached() ? ServerIdOrNone(projectile->GetAttachedID()) : -1),
                    projectile->GetAttachedBone().c_str(), projectile->IsRemoved() ? 1 : 0);
        return true;
    }
    if (const ChainLightning* chain = objects->GetChain(session))
    {
        log.ShowLog(0, "ServerProjectile>> session(%u) chain owner(%u) targets(%s)", session, chain->GetOwnerID(),
                    ChainLinkedIds(*chain).c_str());
        return true;
    }
    log.ShowLog(0, "ServerProjectile>> session(%u) none", session);
    return true;
}
