/*
 * Prints one log line about a ride and changes nothing: an argument selects another player by id,
 * no argument the local player. Every path returns true, so a player who is not found shows in the
 * log and not in the command's result.
 */
#include "GameClient/Console/TransportAction.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"

#include <cstdlib>

namespace
{
// The two view values come from the shared SystemOption and not from the player, so only the local
// player's line carries them.
void PrintRide(const CMyPlayer& me)
{
    const hkvVec3& position = me.GetPosition();
    const SystemOption& view = SystemOption::GetInstance();
    CDebugLog::GetInstance()->ShowLog(
        0, "Transport>> on(%d) wait(%.1f) pos(%.0f, %.0f, %.0f) hidden(%d) collision(%d) view(terrain %d, object %d)",
        me.Transport().IsOnTransport() ? 1 : 0, me.Transport().GetPauseTime(), position.x, position.y, position.z,
        me.IsStatus(OBJ_STATUS_INVISIBLE) ? 1 : 0, me.IsCollisionEnabled() ? 1 : 0, view.GetTerrainVisibility(),
        view.GetObjectVisibility());
}

// Another player's ride: whether it is on a transport and how far its path has gone.
void PrintOtherRide(uint32_t playerId)
{
    // A missing object manager and an unknown id both end in the "no player" line.
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Transport>> no player %u", playerId);
        return;
    }
    // Without a path the time prints as 0.0, just as for a path whose time is 0, so it does not
    // show by itself whether there is a path.
    const VPublicTransport_cl* path = player->GetPublicTransportPath();
    CDebugLog::GetInstance()->ShowLog(0, "Transport>> player(%u) on(%d) path time(%.1f) hidden(%d) collision(%d)",
                                      playerId, player->Transport().IsOnTransport() ? 1 : 0,
                                      path ? path->GetCurTime() : 0.0f, player->IsStatus(OBJ_STATUS_INVISIBLE) ? 1 : 0,
                                      player->IsCollisionEnabled() ? 1 : 0);
}
} // namespace

bool TransportAction::Do(const VArgList& args)
{
    // An id that is not a number reads as 0 and is looked up as player 0.
    if (args.GetCount() > 0)
    {
        PrintOtherRide(static_cast<uint32_t>(std::strtoul(args.GetText(0).c_str(), nullptr, 10)));
        return true;
    }
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Transport>> no local player");
        return true;
    }
    PrintRide(*me);
    return true;
}
