/*
 * Toggles the world map through the panel and returns the panel's result, logging the map's state
 * after the toggle.
 */
#include "GameClient/Console/WorldMapAction.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool WorldMapAction::Do(const VArgList&)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const WorldMapDialog_cl* map = panel ? panel->Find<WorldMapDialog_cl>() : nullptr;
    // A map that was found implies a panel, so the toggle below needs no null check of its own.
    if (!map)
    {
        CDebugLog::GetInstance()->ShowLog(0, "WorldMap>> none");
        return false;
    }
    const bool toggled = panel->Toggle(WorldMapDialog_cl::kDialogType, nullptr);
    CDebugLog::GetInstance()->ShowLog(0, "WorldMap>> open(%d) shown(%d)", map->IsOpen() ? 1 : 0,
                                      map->IsShown() ? 1 : 0);
    return toggled;
}
