#include "GameClient/System/CompassHost.h"

#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/UIRuntime/VScaleformValue.h"

namespace
{
constexpr int32_t kCompassDistrictZone = 0;
constexpr int32_t kCompassMazeZone = 1;
} // namespace

CompassHost& CompassHost::GetInstance()
{
    static CompassHost instance;
    return instance;
}

NaviLocation CompassHost::GetPlayerPlace()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    NaviLocation place;
    if (world.m_zoneKind == kCompassDistrictZone)
    {
        place.district = static_cast<uint16_t>(world.m_currentWorldId);
        return place;
    }
    const tb_Maze_Info* maze = world.m_zoneKind == kCompassMazeZone ? world.GetCurrentMazeRow() : nullptr;
    if (!maze) return place;
    place.mazeGroup = maze->f3;
    place.mazeId = maze->id;
    if (g_Process.sectorHandler) place.sector = static_cast<uint16_t>(g_Process.sectorHandler->GetCurrentSectorID());
    return place;
}

VEventBox* CompassHost::FindQuestPortal(uint32_t episodeId)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    QuestAlramDialog_cl* tracker = panel ? panel->Find<QuestAlramDialog_cl>() : nullptr;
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
    if (!root.IsUndefined()) root.Apply("SetGameCompassClose");
}

void CompassHost::RotateCompass(int32_t degrees)
{
    const VScaleformValue root = GetInGamePanelRoot();
    if (!root.IsUndefined()) root.Apply("SetGameCompassRotation", VScaleformValueArg{degrees});
}
