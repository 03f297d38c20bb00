/*
 * Writes one debug log line each for the minimap and the world map, listing the entity ids their
 * icon layers hold. Do passes null for a view that does not exist, which LogView prints as "none",
 * and returns true either way.
 */
#include "GameClient/UI/Map/MapIconsAction.h"

#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
struct LayerRow
{
    const char* word;
    int32_t layer;
};
// The league, arrow, quest and enemy player layers are not printed.
constexpr LayerRow kLayers[] = {{"party", MapIconLayer_Party},     {"portal", MapIconLayer_Portal},
                                {"npc", MapIconLayer_Npc},         {"monster", MapIconLayer_Monster},
                                {"protect", MapIconLayer_NpcProtect}, {"spawn", MapIconLayer_Spawn},
                                {"social", MapIconLayer_Social}};

void LogView(const char* view, const MapIconLists* icons)
{
    if (!icons)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> %s none", view);
        return;
    }
    std::string line;
    for (const LayerRow& row : kLayers)
    {
        std::string ids;
        // Ids 7 and 9 in the npc layer print as npc(7,9). An empty layer and one the view does not
        // show both print as npc().
        for (const uint32_t id : icons->GetIds(row.layer)) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        line += std::string(" ") + row.word + "(" + ids + ")";
    }
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> %s%s", view, line.c_str());
}
} // namespace

bool MapIconsAction::Do(const VArgList&)
{
    const MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl();
    const WorldMapDialog_cl* worldMap = CMapDataManager::FindWorldMapDialog();
    LogView("minimap", minimap ? &minimap->GetMapIcons() : nullptr);
    LogView("worldmap", worldMap ? &worldMap->GetMapIcons() : nullptr);
    return true;
}
