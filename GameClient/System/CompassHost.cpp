/*
 * Answers the compass from the sector handler, the quest tracker and the in-game panel's movie,
 * each of which may be absent. A missing source gives a null portal, a sector that is not cleared,
 * or a movie call that is skipped.
 */
#include "GameClient/System/CompassHost.h"

#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/UIRuntime/VScaleformValue.h"

CompassHost& CompassHost::GetInstance()
{
    // Created on the first call and shared from then on.
    static CompassHost instance;
    return instance;
}

NaviLocation CompassHost::GetPlayerPlace()
{
    // Sector 0 stands in while there is no sector handler.
    return QuestNavigator::PlayerPlace(g_Process.sectorHandler ? g_Process.sectorHandler->GetCurrentSectorID() : 0);
}

VEventBox* CompassHost::FindQuestPortal(uint32_t episodeId)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    QuestAlramDialog_cl* tracker = panel ? panel->Find<QuestAlramDialog_cl>() : nullptr;
    // The tracker searches from the player's place, which is worked out afresh for each request.
    return tracker ? tracker->QuestNavi(episodeId, GetPlayerPlace()) : nullptr;
}

bool CompassHost::IsCurrentSectorCleared() const
{
    return g_Process.sectorHandler && g_Process.sectorHandler->IsCurrentSectorCleared();
}

bool CompassHost::IsCutScenePlaying() const
{
    return g_Process.IsCutScenePlaying();
}

void CompassHost::CloseCompass()
{
    const VScaleformValue root = GetInGamePanelRoot();
    // The root is undefined when there is no panel movie to call.
    if (!root.IsUndefined()) root.Apply("SetGameCompassClose");
}

void CompassHost::RotateCompass(int32_t degrees)
{
    const VScaleformValue root = GetInGamePanelRoot();
    if (!root.IsUndefined()) root.Apply("SetGameCompassRotation", VScaleformValueArg{degrees});
}
