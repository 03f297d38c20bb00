/*
 * Finds the local player and writes one debug-log line with its ride, pause, position, hidden and
 * collision state and the view's terrain and object visibility; the player is only read.
 */
#include "GameClient/GameObject/TransportAction.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"

namespace
{
void PrintRide(const CMyPlayer& me)
{
    const hkvVec3& position = me.GetPosition();
    const SystemOption& view = SystemOption::GetInstance();
    CDebugLog::GetInstance()->ShowLog(
        0, "Transport>> on(%d) wait(%.1f) pos(%.0f, %.0f, %.0f) hidden(%d) collision(%d) view(terrain %d, object %d)",
        me.IsOnTransport() ? 1 : 0, me.GetTransportPauseTime(), position.x, position.y, position.z,
        me.IsStatus(OBJ_STATUS_INVISIBLE) ? 1 : 0, me.IsCollisionEnabled() ? 1 : 0, view.GetTerrainVisibility(),
        view.GetObjectVisibility());
}
} // namespace

bool TransportAction::Do(const VArgList&)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    // PrintRide takes a reference, so a missing player has to be caught first; that case is logged
    // too and also returns true.
    if (!me)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Transport>> no local player");
        return true;
    }
    PrintRide(*me);
    return true;
}
