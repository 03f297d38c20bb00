/*
 * Sets the local player's permission level from the first argument, once the simulation mode and
 * the player's existence are confirmed.
 */
#include "GameClient/Console/AuthorityLevelAction.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool AuthorityLevelAction::Do(const VArgList& args)
{
    if (!IsLocalSimulation() || !LocalPlayerView::Exists())
    {
        CDebugLog::GetInstance()->ShowLog(0, "Authority>> refused");
        return true;
    }
    LocalPlayerView::SetPermissionLevel(args.AsInt(0));
    // Logs the level read back from the player's view, not the typed argument.
    CDebugLog::GetInstance()->ShowLog(0, "Authority>> %d", LocalPlayerView::PermissionLevel());
    return true;
}
